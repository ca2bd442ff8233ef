#pragma once

#include "platform/ui/rect_transform.h"

namespace Platform::UI {

/// Something that knows how much room it wants: a text, an image, or a layout with its children.
class IContent {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~IContent() = default;
};

/// Gives its rectangle the size that the layout, or else the graphic, beside it wants.
class SizeFitter final : public Element {
public:
    bool Width = false;
    bool Height = false;

    void Describe(Fields& fields) override { fields("Width", Width)("Height", Height); }
    /// `size`, with the fitted sides replaced.
    Vec2 Fit(Vec2 size) const;

private:
    IContent* Content() const;
};

/// How the layout of the parent treats this object.
class LayoutItem final : public Component {
public:
    float Flex = 0;       ///< Above 0 its length is that share of the room that a row or column has left.
    bool Ignore = false;  ///< It keeps its own anchors, as a badge or a backdrop does.
    /// Units below which the layout does not shrink it, and that it is given in place of its own size; a side below 0
    /// asks for nothing.
    Vec2 MinSize{-1};
    Vec2 PreferredSize{-1};

    void Describe(Fields& fields) override {
        fields("Flex", Flex)("Ignore", Ignore)("MinSize", MinSize)("PreferredSize", PreferredSize);
    }
    /// `size` as the layout is to take it.
    Vec2 Sized(Vec2 size) const {
        for (int axis = 0; axis < 2; ++axis) {
            if (PreferredSize[axis] >= 0) size[axis] = PreferredSize[axis];
            if (MinSize[axis] >= 0) size[axis] = std::max(size[axis], MinSize[axis]);
        }
        return size;
    }
};

/// Base of the components that place their active children. A child keeps its own size, or that of its fitter.
class Layout : public Element, public IContent {
public:
    void Describe(Fields& fields) override { fields("Padding", padding)("Spacing", spacing)("Align", align); }
    void OnEnable() override { GetRect().InvalidateLayout(); }

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value);
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    Alignment Align() const { return align; }
    void SetAlign(Alignment value);

protected:
    friend class RectTransform;

    /// A child and the size it is to have.
    struct Slot {
        RectTransform* Child;
        Vec2 Size;
        float Flex;
    };

    virtual void Arrange(const Rect& rect) = 0;
    /// The children that take part, at the sizes they have by themselves. Valid until the next call.
    std::vector<Slot>& GatherSlots();
    /// The height that the slot's child wants at the slot's width.
    static float HeightAtWidth(const Slot& slot);
    /// Puts a child at `corner`, its bottom left in this rectangle's space.
    void Put(const Slot& slot, Vec2 corner);

private:
    Insets padding;
    float spacing = 0;
    Alignment align = Alignment::Center;
    std::vector<Slot> slots;
};

/// Children one after the other along an axis.
class LinearLayout : public Layout {
public:
    void Describe(Fields& fields) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

protected:
    explicit LinearLayout(int axis) : along(axis), across(1 - axis) {}

private:
    void Arrange(const Rect& rect) override;
    /// The slots as they come out inside `room`.
    std::vector<Slot>& Measure(Vec2 room);
    void Distribute(std::vector<Slot>& line, int axis, float room) const;
    float Span(const std::vector<Slot>& line, int axis) const;

    int along, across;
    bool stretch = false;  ///< Children are as high as the row, or as wide as the column.
};

/// A row, from left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// A column, from the top down.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Children in cells of one size, row by row.
class GridLayout final : public Layout {
public:
    void Describe(Fields& fields) override;
    float PreferredWidth() override { return BlockSize().x + Padding().Total().x; }
    float PreferredHeight(float) override { return BlockSize().y + Padding().Total().y; }

private:
    void Arrange(const Rect& rect) override;
    Vec2 BlockSize();
    int Columns() const { return std::max(columns, 1); }

    Vec2 cellSize{100};
    int columns = 3;
};

}  // namespace Platform::UI
