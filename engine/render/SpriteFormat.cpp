/*
 * Turns sprite JSON into checked definitions. ParseSpriteFile parses the text and runs a Reader on
 * each entry; the Reader descends from sprite to shapes to paints, points and numbers, writing
 * into out parameters and returning false at the first problem. A failed read can leave its output
 * half filled, so the result is thrown away. Limits on shapes, points and drawn pixels are applied
 * here, before any rasterising.
 */
#include "engine/render/SpriteFormat.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

using nlohmann::json;

// Collects the first problem found while reading one sprite.
struct Reader {
    // Empty while reading goes well. The first reason stays, since it comes from the innermost
    // check and names the actual field.
    std::string problem;

    // The result is always false, so that a check can report and leave in one return statement.
    bool Fail(std::string why) {
        if (problem.empty()) problem = std::move(why);
        return false;
    }

    bool Number(const json& j, float& out, const char* what) {
        if (!j.is_number()) return Fail(fmt::format("{} must be a number", what));
        out = j.get<float>();
        // Tested after the narrowing to float: 1e300 is a valid JSON number but becomes infinity
        // as a float.
        if (!std::isfinite(out)) return Fail(fmt::format("{} must be finite", what));
        return true;
    }

    bool Point(const json& j, Vec2& out, const char* what) {
        if (!j.is_array() || j.size() != 2) return Fail(fmt::format("{} must be [x, y]", what));
        return Number(j[0], out.x, what) && Number(j[1], out.y, what);
    }

    bool Hex(const json& j, Color& out, const char* what) {
        if (!j.is_string()) return Fail(fmt::format("{} must be a \"#RRGGBB\" or \"#RRGGBBAA\" string", what));
        const std::string& s = j.get_ref<const std::string&>();
        // Length 7 is the hash and six digits; 9 adds two for alpha. The cast to unsigned char is
        // needed because isxdigit is undefined for negative values, which the bytes of non-ASCII
        // text can be.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!ok) return Fail(fmt::format("{} \"{}\" is not a #RRGGBB or #RRGGBBAA colour", what, s));
        out = Color::FromHex(s.c_str());
        return true;
    }

    bool Stops(const json& j, std::vector<GradientStop>& out) {
        if (!j.is_array() || j.empty()) return Fail("gradient \"stops\" must be a non-empty list of [offset, colour]");
        for (const json& s : j) {
            GradientStop stop;
            if (!s.is_array() || s.size() != 2) return Fail("a gradient stop must be [offset, colour]");
            if (!Number(s[0], stop.offset, "stop offset") || !Hex(s[1], stop.color, "stop colour")) return false;
            out.push_back(stop);
        }
        // Files may list stops in any order: offsets 1, 0, 0.5 are stored as 0, 0.5, 1. Stability
        // keeps two stops at one offset in the order written, so a hard colour edge keeps its
        // direction.
        std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
        return true;
    }

    bool PaintOf(const json& j, Paint& out, const char* what) {
        // A plain string is shorthand for a solid colour and leaves stops empty, so it adds
        // nothing to the sprite's point count.
        if (j.is_string()) {
            out.kind = Paint::Kind::Solid;
            return Hex(j, out.color, what);
        }
        // The contains test must run before the lookup, because operator[] on a const json
        // requires the key to exist. The checks below keep the same order.
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            return Fail(fmt::format("{} must be a colour or a gradient with a \"type\"", what));
        const std::string type = j["type"].get<std::string>();
        if (type == "linear") {
            out.kind = Paint::Kind::Linear;
            if (!j.contains("from") || !j.contains("to")) return Fail("a linear gradient needs \"from\" and \"to\"");
            if (!Point(j["from"], out.from, "gradient from") || !Point(j["to"], out.to, "gradient to")) return false;
        } else if (type == "radial") {
            out.kind = Paint::Kind::Radial;
            if (!j.contains("center") || !j.contains("radius")) return Fail("a radial gradient needs \"center\" and \"radius\"");
            if (!Point(j["center"], out.center, "gradient center") || !Number(j["radius"], out.radius, "gradient radius"))
                return false;
        } else {
            return Fail(fmt::format("unknown gradient type \"{}\"", type));
        }
        if (!j.contains("stops")) return Fail("a gradient needs \"stops\"");
        return Stops(j["stops"], out.stops);
    }

    bool Points(const json& j, std::vector<Vec2>& out, size_t minimum) {
        if (!j.is_array() || j.size() < minimum)
            return Fail(fmt::format("\"points\" must be a list of at least {} [x, y] points", minimum));
        for (const json& p : j) {
            Vec2 v;
            if (!Point(p, v, "a point")) return false;
            out.push_back(v);
        }
        return true;
    }

    bool Shape(const json& j, VectorShape& out) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            return Fail("every shape needs a \"type\" (polygon, ellipse, rect or line)");
        const std::string type = j["type"].get<std::string>();
        if (type == "polygon") {
            out.kind = VectorShape::Kind::Polygon;
            // A missing list comes back as null, which Points rejects with the same message as a
            // malformed one.
            if (!Points(j.value("points", json()), out.points, 3)) return false;
        } else if (type == "line") {
            out.kind = VectorShape::Kind::Line;
            if (!Points(j.value("points", json()), out.points, 2)) return false;
        } else if (type == "ellipse") {
            out.kind = VectorShape::Kind::Ellipse;
            if (!j.contains("center") || !j.contains("radius")) return Fail("an ellipse needs \"center\" and \"radius\"");
            if (!Point(j["center"], out.center, "ellipse center")) return false;
            const json& r = j["radius"];
            // One number means a circle: radius 5 gives radii 5 and 5. Otherwise a pair [x, y] is
            // expected.
            if (r.is_number()) {
                if (!Number(r, out.radii.x, "ellipse radius")) return false;
                out.radii.y = out.radii.x;
            } else if (!Point(r, out.radii, "ellipse radius")) {
                return false;
            }
            if (out.radii.x <= 0 || out.radii.y <= 0) return Fail("an ellipse radius must be positive");
        } else if (type == "rect") {
            out.kind = VectorShape::Kind::Rect;
            // The value call returns a new json, and binding it to a const reference keeps it
            // alive to the end of this block.
            const json& r = j.value("rect", json());
            if (!r.is_array() || r.size() != 4) return Fail("a rect needs \"rect\": [x, y, width, height]");
            if (!Number(r[0], out.rect.x, "rect x") || !Number(r[1], out.rect.y, "rect y") ||
                !Number(r[2], out.rect.width, "rect width") || !Number(r[3], out.rect.height, "rect height"))
                return false;
            if (out.rect.width <= 0 || out.rect.height <= 0) return Fail("a rect must have a positive size");
            // Optional: without it cornerRadius keeps the default from VectorShape.
            if (j.contains("radius") && !Number(j["radius"], out.cornerRadius, "rect corner radius")) return false;
        } else {
            return Fail(fmt::format("unknown shape type \"{}\"", type));
        }
        if (j.contains("fill")) {
            // Read into a local first, so out.fill stays unset unless the paint is valid.
            Paint p;
            if (!PaintOf(j["fill"], p, "fill")) return false;
            out.fill = std::move(p);
        }
        if (j.contains("stroke")) {
            const json& s = j["stroke"];
            Stroke stroke;
            if (!s.is_object() || !s.contains("width") || !s.contains("color"))
                return Fail("a stroke needs \"width\" and \"color\"");
            if (!Number(s["width"], stroke.width, "stroke width") || !PaintOf(s["color"], stroke.paint, "stroke color"))
                return false;
            if (stroke.width <= 0) return Fail("a stroke width must be positive");
            out.stroke = std::move(stroke);
        }
        if (out.kind == VectorShape::Kind::Line && j.contains("fill")) return Fail("a line has a stroke, not a fill");
        // Together with the rule above, this means a line must have a stroke, while the other
        // kinds may have a fill, a stroke or both.
        if (!out.fill && !out.stroke) return Fail(fmt::format("a {} needs a \"fill\" or a \"stroke\"", type));
        return true;
    }

    bool Sprite(const json& j, SpriteDefinition& out) {
        if (!j.is_object()) return Fail("a sprite must be an object");
        if (!j.contains("size")) return Fail("a sprite needs \"size\": [width, height] in world units");
        if (!Point(j["size"], out.size, "size")) return false;
        if (out.size.x <= 0 || out.size.y <= 0) return Fail("size must be positive");
        if (j.contains("pivot") && !Point(j["pivot"], out.pivot, "pivot")) return false;
        if (j.contains("pixelsPerUnit") && !Number(j["pixelsPerUnit"], out.pixelsPerUnit, "pixelsPerUnit")) return false;
        if (out.pixelsPerUnit <= 0) return Fail("pixelsPerUnit must be positive");
        // The default for sprites read from files; a "view" in the JSON overwrites it.
        out.view = {100, 100};
        if (j.contains("view") && !Point(j["view"], out.view, "view")) return false;
        if (out.view.x <= 0 || out.view.y <= 0) return Fail("view must be positive");
        if (!j.contains("shapes") || !j["shapes"].is_array()) return Fail("a sprite needs a \"shapes\" list");
        const json& shapes = j["shapes"];
        // Checked before the loop, so an overlong list is refused without reading its shapes.
        if (shapes.size() > kSpriteMaxShapes)
            return Fail(fmt::format("it has {} shapes, more than the {} a sprite may have", shapes.size(), kSpriteMaxShapes));
        size_t points = 0;
        for (const json& s : shapes) {
            VectorShape shape;
            if (!Shape(s, shape)) return false;
            // A triangle with a three-stop fill and a solid stroke adds 3 + 3 + 0 = 6. Ellipses
            // and rects have no points, so only their gradients count.
            points += shape.points.size() + StopCount(shape.fill) + (shape.stroke ? StopCount(shape.stroke->paint) : 0);
            out.shapes.push_back(std::move(shape));
        }
        if (points > kSpriteMaxPoints)
            return Fail(fmt::format("it has {} points and gradient stops, more than the {} a sprite may have", points,
                                    kSpriteMaxPoints));
        const int w = SpritePixels(out.size.x, out.pixelsPerUnit), h = SpritePixels(out.size.y, out.pixelsPerUnit);
        // The product is taken in double because it can pass what an int holds: 200 shapes over
        // 4000 x 4000 pixels would be 3.2 billion. The sides are the clamped ones from
        // SpritePixels, so this measures the picture that is really made.
        if (static_cast<double>(out.shapes.size()) * w * h > kSpriteMaxShapePixels)
            return Fail(fmt::format("{} shapes over a {} x {} picture are more than a sprite may draw ({} shapes x "
                                    "pixels); use fewer shapes or a lower pixelsPerUnit",
                                    out.shapes.size(), w, h, kSpriteMaxShapePixels));
        return true;
    }

    // Gives zero for an absent fill as well as for a solid colour.
    static size_t StopCount(const std::optional<Paint>& paint) { return paint ? paint->stops.size() : 0; }
    static size_t StopCount(const Paint& paint) { return paint.stops.size(); }
};

}  // namespace

// Rounds to whole pixels: 1.5 units at 32 pixels per unit is 48, while 0.01 units is 0.32, which
// rounds to 0 and is raised to 1, so a picture has at least one pixel a side.
int SpritePixels(float worldUnits, float pixelsPerUnit) {
    // Clamped while still a float: a huge product does not fit in an int.
    const float pixels = std::clamp(std::round(worldUnits * pixelsPerUnit), 1.0f, static_cast<float>(kSpriteMaxSide));
    // NaN passes through clamp because its comparisons are false, and converting it to int would
    // be undefined.
    return std::isnan(pixels) ? 1 : static_cast<int>(pixels);
}

std::vector<SpriteDefinition> ParseSpriteFile(std::string_view jsonText, const std::string& fileLabel) {
    std::vector<SpriteDefinition> out;
    std::string why;
    std::optional<json> parsed = ParseJsonLimited(jsonText, &why);
    if (!parsed) {
        Log::Error("Sprite file {} is not valid JSON: {}", SafeLogText(fileLabel), why);
        return out;
    }
    json doc = std::move(*parsed);
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::Error("Sprite file {} needs a \"sprites\" object of name: sprite", SafeLogText(fileLabel));
        return out;
    }
    for (auto& [name, value] : doc["sprites"].items()) {
        SpriteDefinition def;
        def.name = name;
        // New for each entry, so one sprite's problem does not carry over and its siblings still
        // load.
        Reader reader;
        if (!reader.Sprite(value, def)) {
            Log::Error("Sprite \"{}\" in {} is left out: {}", SafeLogText(name), SafeLogText(fileLabel), SafeLogText(reader.problem));
            continue;
        }
        // Computed again without the clamp, since SpritePixels would hide the excess. The sprite
        // is kept, with fewer pixels than it asked for.
        const float w = def.size.x * def.pixelsPerUnit, h = def.size.y * def.pixelsPerUnit;
        if (w > kSpriteMaxSide || h > kSpriteMaxSide)
            Log::Warning("Sprite \"{}\" in {}: size x pixelsPerUnit is {} x {} pixels; its picture is made at most {} a side",
                         SafeLogText(name), SafeLogText(fileLabel), w, h, kSpriteMaxSide);
        out.push_back(std::move(def));
    }
    return out;
}

}  // namespace eng
