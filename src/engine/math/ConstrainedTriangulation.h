#pragma once

// Constrained Delaunay triangulation of a polygon with holes and extra interior points, for
// content authoring (area outlines made into meshes). CGAL does the triangulation; it lives
// in one translation unit only, so its compile cost stays there.
//
// The outline and the holes are closed rings (the last point joins the first) in either
// winding. The triangles cover the inside of the outline minus the holes and use only the
// given points: the outline's, then the holes', then the interior points', each numbered in
// that order; a point given twice (the same coordinates) keeps its first number. Interior
// points outside the area are left out. Each triangle winds counter-clockwise (seen with +Y
// up in the plane's X, Y). Rings that cross each other, or fewer than three outline points,
// give no triangles and an error.

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

class ConstrainedTriangulation {
public:
    struct Polygon {
        std::vector<Vector2> outline;
        std::vector<std::vector<Vector2>> holes;
        std::vector<Vector2> interiorPoints;
    };
    struct Result {
        // Every given point in numbering order (outline, holes, interior points).
        std::vector<Vector2> points;
        std::vector<std::array<int, 3>> triangles;
        bool ok = false;
        std::string error;
    };

    static Result Triangulate(const Polygon& polygon);
    // Whether a point lies strictly inside the outline and outside every hole.
    static bool Contains(const Polygon& polygon, const Vector2& point);
};

}  // namespace tolvan::engine
