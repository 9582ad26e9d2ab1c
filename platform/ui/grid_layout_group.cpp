/*
 * Reports how much room a grid of equal cells needs, then gives the children their sizes and
 * places. The four layout steps share the list rectChildren_ and run in order: horizontal input,
 * horizontal layout, vertical input, vertical layout. With no fixed count, the vertical input
 * reads the current width to find the columns, so the width must be settled by then. The
 * horizontal layout sets the cell size on the children, and the vertical layout sets their
 * positions on both axes.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {
// Rounds up, so a part-filled row counts as a row: 7 children at 3 per row give (7 + 2) / 3 = 3. A
// divisor of zero or less returns the count itself.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // With no fixed count the group can shrink to one column but prefers a near-square grid:
        // 10 children ask for ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(padding_.Horizontal());
    // Spacing is counted once per column and taken off once, since the last column has none after
    // it. Three cells of 100 with spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + (cellSize_.X + spacing_.X) * static_cast<float>(minColumns) - spacing_.X,
                          padding + (cellSize_.X + spacing_.X) * static_cast<float>(preferredColumns) - spacing_.X, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = RectSize(0);
        // A row of n cells has n - 1 gaps, so one spacing is added before dividing by cell plus
        // spacing. Width 340, padding 20, spacing 10 and cells of 100 give 330 / 110 = 3; the
        // 0.001 keeps rounding error from losing the last column.
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding_.Horizontal()) + spacing_.X + 0.001f) /
                                           (cellSize_.X + spacing_.X))));
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(padding_.Vertical()) + (cellSize_.Y + spacing_.Y) * static_cast<float>(minRows) - spacing_.Y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (Engine::RectTransform* child : rectChildren_) {
            // Both anchors sit on the parent's upper left corner, so SizeDelta is the child's size
            // itself and does not depend on the parent's.
            child->AnchorMin(Vector2(0, 1));
            child->AnchorMax(Vector2(0, 1));
            child->SizeDelta(cellSize_);
        }
        return;
    }
    auto fit = [&](int axisIndex) {
        const float step = cellSize_[axisIndex] + spacing_[axisIndex];
        if (step <= 0) return INT_MAX;
        const float pad = static_cast<float>(axisIndex == 0 ? padding_.Horizontal() : padding_.Vertical());
        return std::max(1, static_cast<int>(std::floor((RectSize(axisIndex) - pad + spacing_[axisIndex] + 0.001f) / step)));
    };
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = fit(0);
        cellsY = fit(1);
    }
    // The corner's low bit means right and its high bit means lower: UpperRight (1) gives 1 and 0,
    // LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // The counts are cut to the cells really used, so alignment works on the filled block: 2
        // children where 5 columns fit are centered as 2 cells. perMainAxis keeps the uncut count
        // for the index arithmetic.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize_.X + static_cast<float>(actualX - 1) * spacing_.X,
                           static_cast<float>(actualY) * cellSize_.Y + static_cast<float>(actualY - 1) * spacing_.Y);
    const Vector2 start(GetStartOffset(0, required.X), GetStartOffset(1, required.Y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the used cells: with 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        Engine::RectTransform& child = *rectChildren_[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.X + (cellSize_.X + spacing_.X) * static_cast<float>(x), cellSize_.X);
        SetChildAlongAxis(child, 1, start.Y + (cellSize_.Y + spacing_.Y) * static_cast<float>(y), cellSize_.Y);
    }
}

}  // namespace Engine
