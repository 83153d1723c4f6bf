// tolvan-poly2mesh: turns an area outline into a mesh for scene files.
//   tolvan-poly2mesh [--steiner DISTANCE] [--steepness S] POLYGON.json
// POLYGON.json holds {"outside": [[x, y, z], ...], "holes": [[[x, y, z], ...], ...]}; the
// output is an inline mesh ({"name", "vertices", "triangles", "uv", "normals"}) that a mesh
// filter's "mesh" field takes as it stands. An outline the triangulation refuses is
// reported and nothing is written.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "render/mesh/Poly2Mesh.h"

using tolvan::Poly2Mesh;
using tolvan::engine::Vector3;

namespace {

// Appends to into without clearing it. On failure the points read so far stay there, so the caller
// must drop the ring. An empty list is accepted here.
bool ReadPoints(const nlohmann::json& list, std::vector<Vector3>& into, std::string& error) {
    if (!list.is_array()) {
        error = "a ring must be a list of points";
        return false;
    }
    for (const nlohmann::json& point : list) {
        // The order matters: the type and size are tested before indexing, because indexing a
        // const array past its end is undefined. [1, 2] fails on its size, [1, 2, "3"] on the last
        // test.
        if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
            !point[2].is_number()) {
            error = "a point must be three numbers";
            return false;
        }
        into.push_back({point[0].get<float>(), point[1].get<float>(), point[2].get<float>()});
    }
    return true;
}

bool ReadPolygon(const std::string& file, Poly2Mesh::Polygon& polygon, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception. That value is not an object, so the next test reports it along with wrongly
    // shaped files.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("outside")) {
        error = file + " is not a polygon (an object with \"outside\")";
        return false;
    }
    if (!ReadPoints(j["outside"], polygon.outside, error)) return false;
    // "holes" may be missing; the empty array then makes the loop do nothing. "outside" has no
    // such default, and contains has to vouch for it before the const lookup above.
    for (const nlohmann::json& hole : j.value("holes", nlohmann::json::array())) {
        // emplace_back returns the new ring, which is filled in place.
        if (!ReadPoints(hole, polygon.holes.emplace_back(), error)) return false;
    }
    return true;
}

nlohmann::json Points(const std::vector<Vector3>& points) {
    nlohmann::json list = nlohmann::json::array();
    for (const Vector3& p : points) list.push_back({p.x, p.y, p.z});
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tolvan-poly2mesh: an area outline with holes made into a mesh"};
    std::string file;
    float steiner = 0.0f;
    float steepness = 0.0f;
    app.add_option("polygon", file, "the outline as JSON")->required();
    app.add_option("--steiner", steiner, "add inner points this far apart (0: none)");
    app.add_option("--steepness", steepness, "height gained per unit of distance from the outline");
    CLI11_PARSE(app, argc, argv);

    Poly2Mesh::Polygon polygon;
    std::string error;
    if (!ReadPolygon(file, polygon, error)) {
        std::cerr << "tolvan-poly2mesh: " << error << "\n";
        return 1;
    }
    // The first argument switches inner points on, so 0 or a negative distance turns them off.
    // --steiner 0.5 gives (true, 0.5, steepness); the steepness is handed on either way.
    const tolvan::Poly2MeshSteinerSettings settings(steiner > 0.0f, steiner, steepness);
    const auto mesh = Poly2Mesh::CreateMesh(polygon, settings);
    // Checked before any output, so a refused outline leaves standard output empty and exits with
    // 1.
    if (!mesh) {
        std::cerr << "tolvan-poly2mesh: the outline gave no triangles\n";
        return 1;
    }
    nlohmann::json uv = nlohmann::json::array();
    for (const auto& t : mesh->uv()) uv.push_back({t.x, t.y});
    // The braces become an object only because each entry is a pair starting with a string; one
    // entry of another shape would make the whole an array. Plain json sorts its keys, so the
    // output starts with name and normals, whatever the order here.
    const nlohmann::json out = {{"name", mesh->name},
                                {"vertices", Points(mesh->vertices())},
                                {"triangles", mesh->triangles()},
                                {"uv", uv},
                                {"normals", Points(mesh->normals())}};
    std::cout << out.dump() << "\n";
    return 0;
}
