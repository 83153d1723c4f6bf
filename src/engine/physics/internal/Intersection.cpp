/*
 * Tests rays against boxes, spheres, capsules and triangles, and boxes against the same shapes for
 * overlap. The box tests move the other shape into the box's own axes, where the box is simply
 * [-h, h] and each axis can be handled alone. Capsules are treated as a segment with a radius, so
 * their tests rest on the point and segment distance functions at the end, compared as squares to
 * save roots. Nothing is kept between calls, and the ray tests write their output only when they
 * return true.
 */
#include "engine/physics/internal/Intersection.h"

#include <algorithm>
#include <cmath>

namespace tolvan::engine {

namespace {

float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(const Vector3& a, const Vector3& b) { return Vector3::Cross(a, b); }

// Takes `p` in the box's local coordinates. Each axis adds only what sticks out past the box, so a
// point inside gives 0, and (3, 0, 0) against half extents of 1 gives 2 * 2 = 4.
float PointBoxDistanceSquared(const Vector3& p, const Vector3& h) {
    float d = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float excess = std::max(std::abs(p[i]) - h[i], 0.0f);
        d += excess * excess;
    }
    return d;
}

// Whether the segment a-b meets the box [-h, h] (local coordinates).
bool SegmentTouchesBox(const Vector3& a, const Vector3& b, const Vector3& h) {
    // Clips the segment's parameter range [0, 1] against one pair of faces at a time; the box is
    // missed once the range is empty. From x = -3 to x = 1 with h = 1, the x faces leave [0.5, 1].
    const Vector3 d = b - a;
    float enter = 0.0f;
    float exit = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to these faces never crosses them, so it is either between them all
        // along or out. Dividing would give 0 / 0 for a start exactly on a face.
        if (d[i] == 0.0f) {
            if (a[i] < -h[i] || a[i] > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - a[i]) / d[i];
        float t2 = (h[i] - a[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace

Aabb OrientedBox::Enclosing() const {
    Vector3 reach;
    for (int k = 0; k < 3; ++k) {
        // Absolute values pick, for each world axis, the corner that reaches furthest. A box with
        // half extents of 1 turned 45 degrees about y reaches about 1.414 on x and z.
        reach[k] = std::abs(axes[0][k]) * halfExtents.x + std::abs(axes[1][k]) * halfExtents.y +
                   std::abs(axes[2][k]) * halfExtents.z;
    }
    return {center - reach, center + reach};
}

Vector3 OrientedBox::ToLocal(const Vector3& point) const {
    const Vector3 rel = point - center;
    // The dot products give true lengths only because the axes are unit and perpendicular.
    return Vector3(Dot(rel, axes[0]), Dot(rel, axes[1]), Dot(rel, axes[2]));
}

namespace intersection {

bool RayBox(const Vector3& origin, const Vector3& direction, const OrientedBox& box, float maxDistance,
            RayHitResult& hit) {
    const Vector3 o = box.ToLocal(origin);
    // The direction is turned but not shifted by the centre. Its length is unchanged, so distances
    // found in local space hold in world space.
    const Vector3 d(Dot(direction, box.axes[0]), Dot(direction, box.axes[1]), Dot(direction, box.axes[2]));
    const Vector3& h = box.halfExtents;
    // The range starts unbounded, not at 0, so that an origin inside the box shows up as a
    // negative `enter`.
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    int enterAxis = -1;
    float enterSide = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        const float t1 = (-h[i] - o[i]) / d[i];
        const float t2 = (h[i] - o[i]) / d[i];
        const float near = std::min(t1, t2);
        // The last face plane crossed on the way in is the face that is hit. From x = -5 along +x
        // with h = 1, the planes lie at 4 and 6, giving distance 4 and a normal along the negative
        // axis. On a tie the earlier axis keeps the normal.
        if (near > enter) {
            enter = near;
            enterAxis = i;
            // Moving up the axis enters through the face on its negative side.
            enterSide = d[i] > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, std::max(t1, t2));
    }
    // enter < 0: the origin is inside (or the box lies behind it).
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.normal = box.axes[enterAxis] * enterSide;
    return true;
}

bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float maxDistance,
               RayHitResult& hit) {
    const Vector3 oc = origin - center;
    const float rr = radius * radius;
    if (Dot(oc, oc) < rr) return false;  // starts inside
    // Negative while the ray heads towards the centre, so -along is the distance to the closest
    // approach.
    const float along = Dot(oc, direction);
    if (along > 0.0f) return false;  // outside and moving away
    // The offset at the closest approach, computed directly rather than as a difference of
    // large squares, keeps far rays exact.
    const Vector3 closest = oc - direction * along;
    const float inside = rr - Dot(closest, closest);
    if (inside < 0.0f) return false;
    // Steps back from the closest approach to the near surface: 5 from the centre with radius 1, a
    // head-on ray gives 5 - 1 = 4. The max absorbs rounding below 0 for an origin on the surface.
    const float t = std::max(-along - std::sqrt(inside), 0.0f);
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.normal = Vector3(origin + direction * t - center).normalized();
    return true;
}

bool RayCapsule(const Vector3& origin, const Vector3& direction, const Vector3& p0, const Vector3& p1, float radius,
                float maxDistance, RayHitResult& hit) {
    const float rr = radius * radius;
    // Must come before the ball tests: an origin in the middle part can lie outside both end
    // balls, and the ray would then hit one of them from within.
    if (PointSegmentDistanceSquared(origin, p0, p1) < rr) return false;  // starts inside
    float best = Mathf::Infinity;
    RayHitResult cap;
    // Only the distance is used from `cap`. A ball's surface buried in the middle part does no
    // harm, because the ray crosses the side first and the smaller distance wins.
    if (RaySphere(origin, direction, p0, radius, maxDistance, cap)) best = cap.distance;
    if (RaySphere(origin, direction, p1, radius, maxDistance, cap)) best = std::min(best, cap.distance);
    // The side: a cylinder around the axis, between the two ends.
    const Vector3 axis = p1 - p0;
    const float length = axis.magnitude();
    if (length > 0.0f) {
        const Vector3 a = axis / length;
        const Vector3 m = origin - p0;
        const float mAlong = Dot(m, a);
        const float dAlong = Dot(direction, a);
        const Vector3 mPerp = m - a * mAlong;
        const Vector3 dPerp = direction - a * dAlong;
        const float dd = Dot(dPerp, dPerp);
        // A ray along the axis can enter only through an end ball, and dividing by a `dd` near 0
        // would blow up.
        if (dd > 1e-12f) {
            const float tc = -Dot(mPerp, dPerp) / dd;
            const Vector3 closest = mPerp + dPerp * tc;
            // `dPerp` is shorter than unit length when the ray is slanted, so dividing by `dd`
            // turns the squared distance into squared units of t.
            const float inside = (rr - Dot(closest, closest)) / dd;
            if (inside >= 0.0f) {
                const float t = tc - std::sqrt(inside);
                // Where the hit lies along the axis. Outside [0, length] it is on the endless
                // cylinder but not on the capsule, and the end balls cover that region.
                const float s = mAlong + dAlong * t;
                if (t >= 0.0f && t <= maxDistance && s >= 0.0f && s <= length) best = std::min(best, t);
            }
        }
    }
    if (!(best <= maxDistance)) return false;
    const Vector3 point = origin + direction * best;
    const Vector3 seg = p1 - p0;
    const float segLengthSq = Dot(seg, seg);
    // The normal points away from the nearest point of the segment. Clamping makes that point an
    // end for hits on a ball, so one formula serves both side and ends.
    const float s = segLengthSq > 0.0f ? std::clamp(Dot(point - p0, seg) / segLengthSq, 0.0f, 1.0f) : 0.0f;
    hit.distance = best;
    hit.normal = Vector3(point - (p0 + seg * s)).normalized();
    return true;
}

bool RayTriangle(const Vector3& origin, const Vector3& direction, const Vector3& v0, const Vector3& v1,
                 const Vector3& v2, float maxT, float& t) {
    const Vector3 e1 = v1 - v0;
    const Vector3 e2 = v2 - v0;
    // Solves origin + direction * t = v0 + e1 * u + e2 * v by Cramer's rule. The sign of `det`
    // tells the side the ray comes from; it isn't tested, so both sides count.
    const Vector3 p = Cross(direction, e2);
    const float det = Dot(e1, p);
    if (det == 0.0f || !std::isfinite(det)) return false;  // parallel or degenerate
    const float inv = 1.0f / det;
    const Vector3 s = origin - v0;
    const float u = Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = Cross(s, e1);
    const float v = Dot(direction, q) * inv;
    // With u already at least 0, these two limits keep the point inside all three edges.
    if (v < 0.0f || u + v > 1.0f) return false;
    const float hitT = Dot(e2, q) * inv;
    if (hitT < 0.0f || hitT > maxT) return false;
    t = hitT;
    return true;
}

bool BoxBox(const OrientedBox& a, const OrientedBox& b) {
    // Separating axes: three faces of each box and the nine edge pairs. The small term keeps
    // near-parallel edge pairs, whose cross product is almost zero, from reporting a gap.
    constexpr float Epsilon = 1e-6f;
    float R[3][3];
    float AbsR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Component of b's axis j along a's axis i, which lets every test below run in a's
            // frame.
            R[i][j] = Dot(a.axes[i], b.axes[j]);
            AbsR[i][j] = std::abs(R[i][j]) + Epsilon;
        }
    }
    const Vector3 t = a.ToLocal(b.center);
    const Vector3& ha = a.halfExtents;
    const Vector3& hb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const float rb = hb.x * AbsR[i][0] + hb.y * AbsR[i][1] + hb.z * AbsR[i][2];
        // Strictly greater, so touching boxes overlap: with half extents of 1, centres 2 apart
        // pass and 2.5 apart are separated.
        if (std::abs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha.x * AbsR[0][j] + ha.y * AbsR[1][j] + ha.z * AbsR[2][j];
        const float dist = t.x * R[0][j] + t.y * R[1][j] + t.z * R[2][j];
        if (std::abs(dist) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
            const float rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
            // The centre offset projected on a's axis i crossed with b's axis j, written out. The
            // axis isn't normalised, which is fine because `ra` and `rb` carry the same factor.
            const float dist = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(dist) > ra + rb) return false;
        }
    }
    return true;
}

bool BoxSphere(const OrientedBox& box, const Vector3& center, float radius) {
    return PointBoxDistanceSquared(box.ToLocal(center), box.halfExtents) <= radius * radius;
}

bool BoxCapsule(const OrientedBox& box, const Vector3& p0, const Vector3& p1, float radius) {
    const Vector3 a = box.ToLocal(p0);
    const Vector3 b = box.ToLocal(p1);
    const Vector3& h = box.halfExtents;
    // Needed first: a segment running through the middle of two faces can have both ends and all
    // edges further away than the radius.
    if (SegmentTouchesBox(a, b, h)) return true;
    // Apart from the box, the segment is nearest to the box at one of its own ends or at one
    // of the box's edges (a nearest point inside a face would need the segment parallel to
    // that face, where an end or an edge is just as near).
    const float rr = radius * radius;
    if (PointBoxDistanceSquared(a, h) <= rr || PointBoxDistanceSquared(b, h) <= rr) return true;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // Three axes with four corners each give the 12 edges. The two bits of `corner` choose the
        // signs: axis 0, corner 1 is the edge along x at (+h.y, -h.z).
        for (int corner = 0; corner < 4; ++corner) {
            Vector3 e0;
            e0[u] = (corner & 1) ? h[u] : -h[u];
            e0[v] = (corner & 2) ? h[v] : -h[v];
            Vector3 e1 = e0;
            e0[axis] = -h[axis];
            e1[axis] = h[axis];
            if (SegmentSegmentDistanceSquared(a, b, e0, e1) <= rr) return true;
        }
    }
    return false;
}

bool BoxTriangle(const OrientedBox& box, const Vector3& w0, const Vector3& w1, const Vector3& w2) {
    const Vector3 v[3] = {box.ToLocal(w0), box.ToLocal(w1), box.ToLocal(w2)};
    const Vector3& h = box.halfExtents;
    // The box's own axes.
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min({v[0][i], v[1][i], v[2][i]});
        const float hi = std::max({v[0][i], v[1][i], v[2][i]});
        if (lo > h[i] || hi < -h[i]) return false;
    }
    const Vector3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    // The axis needn't be unit length, as both sides scale with it. A zero axis, from an edge
    // parallel to a box axis or a degenerate triangle, compares 0 with 0 and so never separates.
    auto separates = [&](const Vector3& axis) {
        const float p0 = Dot(axis, v[0]);
        const float p1 = Dot(axis, v[1]);
        const float p2 = Dot(axis, v[2]);
        const float r = h.x * std::abs(axis.x) + h.y * std::abs(axis.y) + h.z * std::abs(axis.z);
        return std::min({p0, p1, p2}) > r || std::max({p0, p1, p2}) < -r;
    };
    // The triangle's plane, then each edge against each box axis.
    if (separates(Cross(edges[0], edges[1]))) return false;
    // The vertices are already in box coordinates, so the box's axes are the plain unit axes here.
    const Vector3 boxAxes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (const Vector3& e : edges) {
        for (const Vector3& u : boxAxes) {
            if (separates(Cross(e, u))) return false;
        }
    }
    return true;
}

float PointSegmentDistanceSquared(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSq = Dot(ab, ab);
    // A segment of zero length is treated as the point `a`, which avoids dividing by 0.
    const float s = lengthSq > 0.0f ? std::clamp(Dot(point - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    const Vector3 d = point - (a + ab * s);
    return Dot(d, d);
}

float SegmentSegmentDistanceSquared(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    constexpr float Tiny = 1e-12f;
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Dot(d1, d1);
    const float e = Dot(d2, d2);
    const float f = Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= Tiny && e <= Tiny) {
        // Both are points.
    } else if (a <= Tiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Dot(d1, r);
        if (e <= Tiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            // Closest point of the first segment to the second's endless line. Parallel segments
            // have no single answer, so s = 0 is taken and t follows from it.
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                // Once t is clamped, the old s no longer fits, so s is found again for that end.
                // For (0,0,0)-(2,0,0) and (3,1,0)-(3,4,0), t = -1/3 becomes 0, s stays 1 and the
                // squared distance is 2.
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(gap, gap);
}

}  // namespace intersection
}  // namespace tolvan::engine
