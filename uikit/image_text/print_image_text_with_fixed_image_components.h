#pragma once

#include "foundation/common.h"
#include "platform/ui/image.h"

namespace Tallowick::UI {

/// Prints the digits of a number on images that are already in place, as a fixed-width display does.
class PrintImageTextWithFixedImageComponents : public Component {
public:
    void Describe(Fields& fields) override { fields("_printImages", _printImages); }

    /// The most significant digit on the first image; digits beyond the images are left out, and a negative number
    /// shows nothing.
    void PrintWithFixedImageComponent(int value) const;

private:
    std::vector<Ref<Platform::UI::Image>> _printImages;
};

}  // namespace Tallowick::UI
