/*
 * Parses the arguments after the program name and returns the app's own exit status, or 2 with the
 * usage when parsing fails.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = zandrel::AppOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "zandrel: %s\n%s", error.c_str(), zandrel::AppOptions::Usage());
        return 2;
    }
    zandrel::App app(std::move(*options));
    return app.Run();
}
