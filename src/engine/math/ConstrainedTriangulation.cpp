/*
 * Turns a polygon with holes into triangles in three stages. Triangulate first inserts each ring's
 * points and joins them with constrained edges, then adds the interior points. MarkNesting next
 * labels every face with the number of constrained borders crossed on the way in from outside.
 * Last, the finite faces with an odd label are written out as index triples, the indexes having
 * been stored on the vertices at insertion. Contains does not use the triangulation and tests the
 * rings directly.
 */
#include "engine/math/ConstrainedTriangulation.h"

#include <list>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/Polygon_2_algorithms.h>

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
// The face's nesting: 0 outside, 1 inside the outline, 2 inside a hole, ...
using FaceInfoBase = CGAL::Triangulation_face_base_with_info_2<int, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceInfoBase>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, DataStructure,
                                               // Crossing rings would need new points: refused.
                                               CGAL::No_constraint_intersection_requiring_constructions_tag>;
using Point = Kernel::Point_2;

Point ToPoint(const Vector2& v) { return Point(v.x, v.y); }

// Flood the faces from the infinite one: crossing a constrained edge enters one level deeper.
void MarkNesting(Cdt& cdt) {
    // -1 means not visited yet. Both loops below rely on it to label each face once.
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) f->info() = -1;
    std::list<Cdt::Edge> border;
    // Labels one connected region up to its constrained edges. Those edges are put in border for
    // later instead of being crossed, so a region is complete before the next level starts.
    auto flood = [&](Cdt::Face_handle start, int level) {
        if (start->info() != -1) return;
        std::list<Cdt::Face_handle> queue{start};
        while (!queue.empty()) {
            Cdt::Face_handle f = queue.front();
            queue.pop_front();
            if (f->info() != -1) continue;
            f->info() = level;
            for (int i = 0; i < 3; ++i) {
                Cdt::Face_handle n = f->neighbor(i);
                if (n->info() != -1) continue;
                // An edge is named by a face and the vertex opposite to it, so edge i is the one
                // shared with neighbor(i).
                if (cdt.is_constrained(Cdt::Edge(f, i))) border.push_back(Cdt::Edge(f, i));
                else queue.push_back(n);
            }
        }
    };
    flood(cdt.infinite_face(), 0);
    while (!border.empty()) {
        const Cdt::Edge e = border.front();
        border.pop_front();
        Cdt::Face_handle n = e.first->neighbor(e.second);
        // The face beyond may have been labelled since the edge was queued, from another edge of
        // the same region or by a way round the constraint.
        if (n->info() == -1) flood(n, e.first->info() + 1);
    }
}

bool InsideRing(const std::vector<Vector2>& ring, const Vector2& p) {
    std::vector<Point> points;
    points.reserve(ring.size());
    for (const Vector2& v : ring) points.push_back(ToPoint(v));
    // A point exactly on the ring is on the boundary, not the bounded side, and gives false.
    return CGAL::bounded_side_2(points.begin(), points.end(), ToPoint(p), Kernel()) == CGAL::ON_BOUNDED_SIDE;
}

}  // namespace

bool ConstrainedTriangulation::Contains(const Polygon& polygon, const Vector2& point) {
    if (polygon.outline.size() < 3 || !InsideRing(polygon.outline, point)) return false;
    // Because InsideRing is false on the ring itself, a point on a hole's edge still counts as
    // contained. Holes with fewer than three points enclose nothing and are skipped.
    for (const auto& hole : polygon.holes)
        if (hole.size() >= 3 && InsideRing(hole, point)) return false;
    return true;
}

ConstrainedTriangulation::Result ConstrainedTriangulation::Triangulate(const Polygon& polygon) {
    Result result;
    if (polygon.outline.size() < 3) {
        result.error = "the outline has fewer than three points";
        Debug::LogErrorFormat("ConstrainedTriangulation: {}", result.error);
        return result;
    }
    Cdt cdt;
    auto insert = [&](const Vector2& v) {
        // The index counts given points, not vertices. With A, B, C, A, D the second A takes slot
        // 3 in points but its vertex keeps 0, and D gets 4, so indexes match the caller's order.
        const int index = static_cast<int>(result.points.size());
        result.points.push_back(v);
        // CGAL returns the existing vertex for coordinates it already holds, so a changed vertex
        // count is how a new one is recognised.
        const std::size_t before = cdt.number_of_vertices();
        Cdt::Vertex_handle vertex = cdt.insert(ToPoint(v));
        // A point met again keeps its first number.
        if (cdt.number_of_vertices() > before) vertex->info() = index;
        return vertex;
    };
    auto ring = [&](const std::vector<Vector2>& points) {
        std::vector<Cdt::Vertex_handle> vertices;
        for (const Vector2& v : points) vertices.push_back(insert(v));
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // The modulo joins the last point to the first.
            const Cdt::Vertex_handle a = vertices[i], b = vertices[(i + 1) % vertices.size()];
            // Repeated neighbouring points, or a ring closed by repeating its first point, give
            // the same vertex twice; an edge needs two different ones.
            if (a != b) cdt.insert_constraint(a, b);
        }
    };
    try {
        ring(polygon.outline);
        for (const auto& hole : polygon.holes) ring(hole);
        for (const Vector2& v : polygon.interiorPoints) insert(v);
    } catch (...) {
        // CGAL refuses constraints whose crossing would need a point of its own.
        result.points.clear();
        // ok is still false and triangles still empty here, so with points cleared the caller gets
        // nothing but the error.
        result.error = "the rings cross each other";
        Debug::LogErrorFormat("ConstrainedTriangulation: {}", result.error);
        return result;
    }
    MarkNesting(cdt);
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        // Odd levels are filled: 1 lies inside the outline, 2 inside a hole, 3 inside a ring
        // within that hole.
        if (f->info() % 2 != 1) continue;
        // CGAL keeps the vertices of a face in counter-clockwise order, which gives the winding of
        // the output.
        std::array<int, 3> t{f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()};
        result.triangles.push_back(t);
    }
    result.ok = true;
    return result;
}

}  // namespace tolvan::engine
