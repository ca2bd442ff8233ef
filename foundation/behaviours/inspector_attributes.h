#pragma once

namespace Tallowick {

// Limits that an editor puts on authored fields. The game only keeps them, beside the fields they describe.

/// The least value of each coordinate of a vector.
template <class T>
struct MinVectorOf {
    T minX = 0, minY = 0, minZ = 0, minW = 0;
};
using MinVectorAttribute = MinVectorOf<float>;
using MinVectorIntAttribute = MinVectorOf<int>;

/// The range of each coordinate of a vector.
struct RangeVectorAttribute {
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0, minW = 0, maxW = 0;
};
/// The same for whole numbers, which have three coordinates at most.
struct RangeVectorIntAttribute {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};

/// A field that an editor shows but does not let anyone change, or only while the game runs.
struct ReadOnlyAttribute {
    bool RuntimeOnly = false;
};

}  // namespace Tallowick
