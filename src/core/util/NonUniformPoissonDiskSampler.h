#pragma once

// Scatters points over a rectangle or a circle so that no two come closer than a distance
// that varies over the area (Bridson's algorithm with a distance looked up per point).

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "core/util/Array2D.h"
#include "engine/math/Math.h"
#include "engine/math/Rng.h"

namespace tolvan {

class NonUniformPoissonDiskSampler {
public:
    static constexpr int DefaultPointsPerIteration = 30;
    static constexpr float SquareRootTwo = 1.4142135f;
    // After this many passes a sampling gives up and returns what it has.
    static constexpr int MaxPasses = 10001;

    // The minimum distance per world unit: [x, y] holds the distance for points whose
    // coordinates truncate to x and y.
    using DistanceGrid = Array2D<float>;

    struct Settings {
        engine::Vector2 TopLeft{0.0f};
        engine::Vector2 LowerRight{0.0f};
        engine::Vector2 Center{0.0f};
        engine::Vector2 Dimensions{0.0f};
        std::optional<float> RejectionSqDistance;
        float CellSize = 0.0f;
        int GridWidth = 0;
        int GridHeight = 0;
        const DistanceGrid* MinimumDistanceGrid = nullptr;

        // Throws std::out_of_range for a point outside the caller's grid.
        float MinimumDistance(engine::Vector2 point) const;
    };

    struct State {
        // Every accepted point by cell. Where the distance varies, a cell (sized for the
        // largest distance) can hold several points; keeping only one would let later
        // points land on forgotten ones.
        Array2D<std::vector<engine::Vector2>> Grid;
        std::vector<engine::Vector2> ActivePoints;
        std::vector<engine::Vector2> Points;
    };

    // Samples the square centre ± radius, keeping points within radius of the centre.
    static std::vector<engine::Vector2> SampleCircle(engine::Vector2 center, float radius,
                                                     const DistanceGrid& minimumDistance,
                                                     int pointsPerIteration = DefaultPointsPerIteration);
    static std::vector<engine::Vector2> SampleRectangle(engine::Vector2 topLeft, engine::Vector2 lowerRight,
                                                        const DistanceGrid& minimumDistance,
                                                        int pointsPerIteration = DefaultPointsPerIteration);
    // Points in the order they were accepted. The grid must cover every integer coordinate
    // of the area (std::out_of_range otherwise); a grid without a positive distance gives
    // no points and an error line, as it leaves no cell size to work with.
    static std::vector<engine::Vector2> Sample(engine::Vector2 topLeft, engine::Vector2 lowerRight,
                                               std::optional<float> rejectionDistance,
                                               const DistanceGrid& minimumDistance, int pointsPerIteration);

    // The generator of the current sampling. Each sampling makes a new one, seeded from
    // the engine's shared generator, so seeding that one repeats a sampling exactly.
    static engine::Rng randonGenerator;

private:
    static void AddFirstPoint(const Settings& settings, State& state);
    static bool AddNextPoint(engine::Vector2 point, const Settings& settings, State& state);
    static engine::Vector2 GenerateRandomAround(engine::Vector2 center, float minimumDistance);
    static glm::ivec2 Denormalize(engine::Vector2 point, engine::Vector2 origin, double cellSize);
    static void StoreInGrid(engine::Vector2 point, const Settings& settings, State& state);
    static double NextDouble();
};

}  // namespace tolvan
