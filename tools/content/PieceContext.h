#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/mesh/MeshData.h"
#include "tools/content/MeshStore.h"
#include "tools/content/PieceTable.h"
#include "tools/content/TemplateText.h"
#include "tools/meshkit/KitPalette.h"

// What the piece generator knows about one piece while it writes it: the
// ground it has laid out (spans on the main level and, on a layer piece, on
// the other level), the holes in it, and the objects of the template.
// Internal to tools/content.
namespace zandrel::content::detail {

enum class SpanKind { Flat, Stairs, Bank, Escalator, Road, Curve };

struct Span {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    SpanKind kind = SpanKind::Flat;
    float HeightAt(float x) const { return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1; }
    bool flat() const { return y0 == y1; }
};

// Pit: a floor below with a bail; Void: nothing below (between roofs); Layer:
// a way down into the layer below; Track: a train's bed.
enum class HoleKind { Pit, Void, Layer, Track };

struct Hole {
    float x0 = 0, x1 = 0, y = 0;
    HoleKind kind = HoleKind::Pit;
};

struct Flight {
    float x = 0, length = 0, rise = 0, y = 0;  // y: its top when going down, its foot going up
};

// Meshes of one piece gathered by texture ("Concrete", ... or "Palette").
class MeshGroups {
public:
    void Append(const std::string& texture, const engine::MeshData& mesh,
                const engine::Matrix4& at = engine::Matrix4(1.0f));
    const std::map<std::string, engine::MeshData>& groups() const { return groups_; }

private:
    std::map<std::string, engine::MeshData> groups_;
};

engine::Matrix4 Place(const engine::Vector3& at, float yawDegrees = 0.0f,
                      const engine::Vector3& scale = engine::Vector3(1.0f));

struct PieceContext {
    PieceContext(const PieceRow& row, MeshStore& meshes);

    const PieceRow& row;
    meshkit::Layer layer;
    MeshStore& meshes;
    std::vector<std::string> problems;

    TObject root;
    TComponent* piece = nullptr;          // CEndlessPiece
    TComponent* container = nullptr;      // the root's CContainer: items and props
    TComponent* dressing = nullptr;       // the scenery of the piece's own layer
    TComponent* otherDressing = nullptr;  // on a layer piece, the other layer's
    meshkit::Layer otherLayer = meshkit::Layer::Streets;

    std::vector<Span> spans;       // the main level, left to right
    std::vector<Span> otherSpans;  // the level above or below, left to right
    std::vector<Hole> holes;
    std::vector<Flight> flights;
    MeshGroups looks;
    // Where a layer piece's other level has an opening (layer up).
    std::vector<std::pair<float, float>> openings;

    TObject& Ride();
    TObject& Volumes();
    TObject& Look();
    TObject& Peds();
    // A name not yet used for `base` ("Rail" gives Rail0, Rail1 ...).
    std::string Name(const std::string& base);

    // The main level's height at x; none over a hole.
    std::optional<float> GroundAt(float x) const;
    // The lowest surface anything stands on.
    float Lowest() const;
    void Problem(const std::string& what);

    // A solid the skater's probes see (physics layer 9): a box or a slope.
    TObject& Box(const std::string& name, const std::string& tag, const engine::Vector3& centre,
                 const engine::Vector3& size, float rollDegrees = 0.0f);
    TObject& Slope(const std::string& name, float x0, float x1, float y0, float y1, float z = 0.0f,
                   float depth = 8.0f);
    // A trigger volume on layer 0.
    TObject& Volume(const std::string& name, const std::string& tag, const engine::Vector3& centre,
                    const engine::Vector3& size, float rollDegrees = 0.0f);
    // A placement in a container.
    TComponent& Place(TComponent& container, const std::string& folder, const std::string& name,
                      const std::string& type, const engine::Vector3& at, float yaw = 0.0f,
                      const engine::Vector3& scale = engine::Vector3(1.0f));

private:
    std::map<std::string, int> names_;
};

// The layer pieces' other level: rooftops over streets over subways.
inline constexpr float kLayerLevelHeight = 12.0f;

void LayOutGround(PieceContext& c);
void AddRideFeatures(PieceContext& c);
void AddLayerLevel(PieceContext& c);
void AddPieceFrame(PieceContext& c);
// The failsafe under the piece and those behind and past its joins.
void AddFailsafes(PieceContext& c);
// A tall face at the left join that turns the board back.
void AddEndWall(PieceContext& c, float height);
void DressPiece(PieceContext& c);
void WriteLooks(PieceContext& c);

}  // namespace zandrel::content::detail
