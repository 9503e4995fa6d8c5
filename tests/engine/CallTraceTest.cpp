/*
 * Checks that a traced call's text is formatted only once a CallTrace system has been added to the
 * world, by passing an argument whose formatter counts its own runs.
 */
#include <gtest/gtest.h>

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TestWorld;

// An argument that counts how often its text is made.
struct Counted {
    int* formats;
};

}  // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
    auto format(const Counted& c, fmt::format_context& ctx) const {
        ++*c.formats;
        return fmt::formatter<int>::format(7, ctx);
    }
};

namespace {

TEST(CallTrace, BuildsTheTextOnlyWhenARecorderListens) {
    TestWorld w;
    engine::Component& c = w->CreateObject("Caller").AddComponent<engine::Component>();
    int formats = 0;
    engine::TraceCall(c, "Caller::Step({}, {})", Counted{&formats}, 2);
    EXPECT_EQ(formats, 0) << "nothing records: no text";

    auto& trace = w->AddSystem<engine::CallTrace>();
    engine::TraceCall(c, "Caller::Step({}, {})", Counted{&formats}, 2);
    engine::TraceCall(c, "Caller::Plain");
    // Three calls were made, but only one passed a Counted while the recorder was there, so the
    // count is 1 and the first call is missing from the list.
    EXPECT_EQ(formats, 1);
    EXPECT_EQ(trace.calls(), (std::vector<std::string>{"Caller::Step(7, 2)", "Caller::Plain"}));
}

}  // namespace
