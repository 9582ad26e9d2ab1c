#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a corner.
// The column or row count is fixed by the constraint, or as many as fit.
#include "platform/math/vector2.h"
#include "platform/ui/layout_group.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner StartCorner() const noexcept { return startCorner_; }
    void StartCorner(Corner value) noexcept { startCorner_ = value; }
    Axis StartAxis() const noexcept { return startAxis_; }
    void StartAxis(Axis value) noexcept { startAxis_ = value; }
    Vector2 CellSize() const noexcept { return cellSize_; }
    void CellSize(Vector2 value) noexcept { cellSize_ = value; }
    Vector2 Spacing() const noexcept { return spacing_; }
    void Spacing(Vector2 value) noexcept { spacing_ = value; }
    // (The member hides the enumeration's name below; `enum Constraint` names the type.)
    enum Constraint Constraint() const noexcept { return constraint_; }
    void Constraint(enum Constraint value) noexcept { constraint_ = value; }
    int32_t ConstraintCount() const noexcept { return constraintCount_; }
    // At least 1.
    void ConstraintCount(int32_t value) noexcept { constraintCount_ = value < 1 ? 1 : value; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    enum Constraint constraint_ = Constraint::Flexible;
    int32_t constraintCount_ = 2;
};

}  // namespace Engine
