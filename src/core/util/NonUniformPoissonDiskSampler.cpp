/*
 * Grows a set of points outward from one random start. Sample derives the settings and the cell
 * size, AddFirstPoint seeds the state, and AddNextPoint tries candidates around a randomly picked
 * active point until the active list is empty or the pass limit is reached. An accepted point goes
 * into the grid, the active list and the result together; the grid serves the neighbour search,
 * the active list the growth. The random draws after seeding come from the one static generator,
 * so their order decides the outcome.
 */
#include "core/util/NonUniformPoissonDiskSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/math/Random.h"

namespace tolvan {

engine::Rng NonUniformPoissonDiskSampler::randonGenerator{};

float NonUniformPoissonDiskSampler::Settings::MinimumDistance(engine::Vector2 point) const {
    // Truncation picks the grid entry: (3.7, 5.2) reads [3, 5]. A coordinate between -1 and 0
    // truncates to negative zero, passes the check below and reads index 0, while NaN fails the
    // negated comparison and throws.
    const float x = std::trunc(point.x);
    const float y = std::trunc(point.y);
    // Checked before the conversion so a far-away point cannot overflow the int.
    if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(MinimumDistanceGrid->Width()) &&
          y < static_cast<float>(MinimumDistanceGrid->Height()))) {
        throw std::out_of_range("NonUniformPoissonDiskSampler: point outside the minimum-distance grid");
    }
    return (*MinimumDistanceGrid)(static_cast<int>(x), static_cast<int>(y));
}

std::vector<engine::Vector2> NonUniformPoissonDiskSampler::SampleCircle(engine::Vector2 center, float radius,
                                                                        const DistanceGrid& minimumDistance,
                                                                        int pointsPerIteration) {
    // The radius is also the rejection distance that cuts off the corners of the square. Centre
    // (10, 10) with radius 4 samples (6, 6) to (14, 14); the point (7, 7) has squared distance 18,
    // more than 16, and is refused.
    const engine::Vector2 offset(radius, radius);
    return Sample(center - offset, center + offset, radius, minimumDistance, pointsPerIteration);
}

std::vector<engine::Vector2> NonUniformPoissonDiskSampler::SampleRectangle(engine::Vector2 topLeft,
                                                                           engine::Vector2 lowerRight,
                                                                           const DistanceGrid& minimumDistance,
                                                                           int pointsPerIteration) {
    // Without a rejection distance both add steps skip the circle test.
    return Sample(topLeft, lowerRight, std::nullopt, minimumDistance, pointsPerIteration);
}

std::vector<engine::Vector2> NonUniformPoissonDiskSampler::Sample(engine::Vector2 topLeft, engine::Vector2 lowerRight,
                                                                  std::optional<float> rejectionDistance,
                                                                  const DistanceGrid& minimumDistance,
                                                                  int pointsPerIteration) {
    randonGenerator = engine::Rng(static_cast<std::int32_t>(engine::Random::Shared().NextUInt()));

    // The largest distance decides the cell size. Starting at zero means a grid of zeros or
    // negative values ends at 0, which the check below turns away.
    float maxDistance = 0.0f;
    for (const float value : minimumDistance.Values()) {
        maxDistance = std::max(maxDistance, value);
    }

    Settings settings;
    settings.TopLeft = topLeft;
    settings.LowerRight = lowerRight;
    settings.Dimensions = lowerRight - topLeft;
    settings.Center = (topLeft + lowerRight) / 2.0f;
    // Makes the cell's diagonal equal to the largest distance. A largest distance of 5 gives cells
    // about 3.54 wide, so an area 20 wide has 5.66 columns, stored as 6.
    settings.CellSize = maxDistance / SquareRootTwo;
    if (rejectionDistance) {
        settings.RejectionSqDistance = *rejectionDistance * *rejectionDistance;
    }
    settings.MinimumDistanceGrid = &minimumDistance;

    const float columns = settings.Dimensions.x / settings.CellSize;
    const float rows = settings.Dimensions.y / settings.CellSize;
    // Without a positive distance (or with an empty or inverted area) there is no grid to
    // build; the cell counts would be infinite or negative.
    if (!(maxDistance > 0.0f) || !std::isfinite(columns) || !std::isfinite(rows) || columns < 0.0f || rows < 0.0f ||
        columns > 1.0e6f || rows > 1.0e6f) {
        engine::Debug::LogError(
            "NonUniformPoissonDiskSampler.Sample: the area or the minimum-distance grid gives no usable cell size");
        return {};
    }
    // The extra cell holds the partial column or row that truncation drops.
    settings.GridWidth = static_cast<int>(columns) + 1;
    settings.GridHeight = static_cast<int>(rows) + 1;

    State state;
    state.Grid = Array2D<std::vector<engine::Vector2>>(settings.GridWidth, settings.GridHeight);

    AddFirstPoint(settings, state);

    int passes = 0;
    while (!state.ActivePoints.empty()) {
        const int index = randonGenerator.Range(0, static_cast<std::int32_t>(state.ActivePoints.size()));
        // A copy, because AddNextPoint appends to ActivePoints and may reallocate it.
        const engine::Vector2 point = state.ActivePoints[static_cast<std::size_t>(index)];
        bool found = false;
        if (pointsPerIteration > 0) {
            for (int k = 0; k < pointsPerIteration; ++k) {
                // The |= still calls AddNextPoint after a success, so one pass can accept several
                // points.
                found |= AddNextPoint(point, settings, state);
            }
        }
        // A point stays active until a whole pass around it fails. With pointsPerIteration at zero
        // or less the first pass removes the start, and the result is that single point. New
        // points are appended, so the index still names the picked one.
        if (!found) {
            state.ActivePoints.erase(state.ActivePoints.begin() + index);
        }
        if (++passes >= MaxPasses) {
            engine::Debug::Log("D'oh!");
            break;
        }
    }
    return state.Points;
}

// Redraws until the start lies within the rejection distance of the centre. In the square that
// SampleCircle passes, about 79 draws in 100 do.
void NonUniformPoissonDiskSampler::AddFirstPoint(const Settings& settings, State& state) {
    engine::Vector2 point;
    while (true) {
        // Separate statements fix which draw becomes x and which y, which a repeatable sampling
        // needs.
        const double r1 = NextDouble();
        const double r2 = NextDouble();
        point = engine::Vector2(static_cast<float>(settings.TopLeft.x + r1 * settings.Dimensions.x),
                                static_cast<float>(settings.TopLeft.y + r2 * settings.Dimensions.y));
        if (!settings.RejectionSqDistance) {
            break;
        }
        const engine::Vector2 d = settings.Center - point;
        if (d.x * d.x + d.y * d.y <= *settings.RejectionSqDistance) {
            break;
        }
    }
    StoreInGrid(point, settings, state);
    state.ActivePoints.push_back(point);
    state.Points.push_back(point);
}

bool NonUniformPoissonDiskSampler::AddNextPoint(engine::Vector2 point, const Settings& settings, State& state) {
    // The distance at the active point both places the candidate and tests it; the candidate's own
    // distance is looked up only when it is picked as an active point itself.
    const float distance = settings.MinimumDistance(point);
    const engine::Vector2 q = GenerateRandomAround(point, distance);

    // The left edge counts as inside, the other three do not. Passing this test also keeps the
    // offsets passed to Denormalize from being negative.
    if (!(settings.TopLeft.x <= q.x && q.x < settings.LowerRight.x && settings.TopLeft.y < q.y &&
          q.y < settings.LowerRight.y)) {
        return false;
    }
    if (settings.RejectionSqDistance) {
        const engine::Vector2 d = settings.Center - q;
        if (d.x * d.x + d.y * d.y > *settings.RejectionSqDistance) {
            return false;
        }
    }

    const glm::ivec2 cell = Denormalize(q, settings.TopLeft, settings.CellSize);
    // Two cells each way are enough: points three columns apart are more than two cell widths
    // apart, about 1.41 times the largest distance. Cell 7 searches 5 to 9, clipped at the grid's
    // borders.
    for (int i = std::max(0, cell.x - 2); i < std::min(settings.GridWidth, cell.x + 3); ++i) {
        for (int j = std::max(0, cell.y - 2); j < std::min(settings.GridHeight, cell.y + 3); ++j) {
            for (const engine::Vector2 other : state.Grid(i, j)) {
                const engine::Vector2 d = other - q;
                // Strictly less, so a neighbour at exactly the minimum distance is allowed.
                if (std::sqrt(d.x * d.x + d.y * d.y) < distance) {
                    return false;
                }
            }
        }
    }

    state.ActivePoints.push_back(q);
    state.Points.push_back(q);
    StoreInGrid(q, settings, state);
    return true;
}

// Picks a point in the ring between one and two minimum distances from the centre. With distance
// 4, r1 = 0.5 gives radius 6, and r2 = 0.25 gives a quarter turn, which lands 6 to the right since
// the angle starts at the y axis.
engine::Vector2 NonUniformPoissonDiskSampler::GenerateRandomAround(engine::Vector2 center, float minimumDistance) {
    const double r1 = NextDouble();
    const double r2 = NextDouble();
    const double radius = minimumDistance + minimumDistance * r1;
    const double angle = r2 * static_cast<double>(6.2831855f);
    return {static_cast<float>(center.x + radius * std::sin(angle)),
            static_cast<float>(center.y + radius * std::cos(angle))};
}

// Turns a position into a cell index: with origin (10, 10) and cell size 2, the point (15, 13)
// falls in cell (2, 1).
glm::ivec2 NonUniformPoissonDiskSampler::Denormalize(engine::Vector2 point, engine::Vector2 origin, double cellSize) {
    const float dx = point.x - origin.x;
    const float dy = point.y - origin.y;
    return {static_cast<int>(dx / cellSize), static_cast<int>(dy / cellSize)};
}

void NonUniformPoissonDiskSampler::StoreInGrid(engine::Vector2 point, const Settings& settings, State& state) {
    glm::ivec2 cell = Denormalize(point, settings.TopLeft, settings.CellSize);
    // A point on the far edge can round into the cell just past the grid; it belongs to
    // the last one.
    cell.x = std::clamp(cell.x, 0, settings.GridWidth - 1);
    cell.y = std::clamp(cell.y, 0, settings.GridHeight - 1);
    state.Grid(cell.x, cell.y).push_back(point);
}

double NonUniformPoissonDiskSampler::NextDouble() {
    // 53 random bits in [0, 1).
    const std::uint64_t high = randonGenerator.NextUInt() >> 5;
    // From 32-bit draws high keeps 27 bits and low 26, so the shift by 26 joins them without
    // overlap, and the largest value, 2^53 - 1, still scales to less than 1.
    const std::uint64_t low = randonGenerator.NextUInt() >> 6;
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

}  // namespace tolvan
