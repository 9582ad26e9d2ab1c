/*
 * Reads the live game into plain snapshots, turns those into text for a terminal, and turns keys
 * and mouse cells back into pointer drags and clicks. ReadWorld feeds DrawMap, ReadStatus feeds
 * StatusLine, and ReadTopWindow feeds WindowBox, LayoutFor and the button lookup. The box's line
 * order is shared knowledge between WindowBox, ButtonLine and ButtonAt. TerminalInput keeps state
 * between calls: its key times must come from the same clock as the time passed to Update, which
 * does the key steering.
 */
#include "app/terminal_model.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <rttr/type.h>

#include "app/pointer_driver.h"
#include "game/core/game_manager.h"
#include "game/core/layer_setting.h"
#include "game/core/save_manager.h"
#include "game/items/item_money.h"
#include "game/items/item_recycle_bin.h"
#include "game/items/item_recycle_bin2.h"
#include "game/items/item_show_ui.h"
#include "game/player/player.h"
#include "game/player/stack_list.h"
#include "game/ui/ui_controller.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "game/world/truck.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform_layout.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"

namespace VekoApp {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Accepts null, so callers can pass an unset reference straight in; an inactive parent hides the
// object too.
bool Shown(const Engine::Component* c) { return c != nullptr && c->SceneObject()->ActiveInHierarchy(); }

// The ground box of the object's first collider (its trigger area), or zero.
Vector2 ColliderFootprint(const Engine::Component& c) {
    Ref<Engine::Collider> collider = c.GetComponentInChildren<Engine::Collider>();
    if (!collider || !collider->Enabled()) return {};
    const Engine::Bounds b = collider->Bounds();
    // World X and Z become the X and Y of a ground size. A zero size makes DrawMap mark a single
    // cell.
    return {b.Size().X, b.Size().Z};
}

// A template because it needs just a Transform and a Size with X and Z from the item. The extent
// is the item's own Size, where triggers use their collider's.
template <typename TItem>
void AddLandItem(WorldSnapshot& world, const Ref<TItem>& item, MapCell kind, char glyph, std::string label = {}) {
    if (!Shown(item.Get())) return;
    world.Things.push_back({kind, glyph, item->Transform()->Position(), {item->Size.X, item->Size.Z}, std::move(label)});
}

void AddTrigger(WorldSnapshot& world, const ItemShowUI& item, MapCell kind, char glyph) {
    world.Things.push_back({kind, glyph, item.Transform()->Position(), ColliderFootprint(item), {}});
}

// A trigger elsewhere in the level, by the window it opens: the two buy windows by their
// classes, anything else (the stores) as a store.
void AddLevelTrigger(WorldSnapshot& world, const ItemShowUI& item) {
    // Both the mode and the type name must match; a trigger in another mode is drawn as a store
    // whatever its window type says.
    const bool window = item.UIMode == ItemShowUIMode::Window;
    const Engine::String& name = item.WindowType.TypeName;
    if (window && name == Engine::String("UIUnlockLand")) AddTrigger(world, item, MapCell::UnlockTrigger, 'U');
    else if (window && name == Engine::String("UIUpgradeBox")) AddTrigger(world, item, MapCell::UpgradeTrigger, '^');
    else AddTrigger(world, item, MapCell::StoreTrigger, 'S');
}

// A piece taken by the cleaner or a bin has moved to the recycle layer; one lying on its land has not.
bool Loose(const Rubbish& piece) {
    LayerSetting* layers = LayerSetting::Ins.Get();
    // Without layer settings there is nothing to compare with, so every piece counts as loose.
    return layers == nullptr || piece.LayerMask.Value() != layers->RubbishRecycle.Value();
}

// A land without data counts as locked, so the map draws it with '#' and the status line leaves it
// out of the lands bought.
bool LandLocked(const Land& land) { return !land.Data || land.Data->Lock; }

int32_t CodePoints(const std::string& utf8) {
    int32_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9
    // count as one character. Box widths take one column per code point.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// The text cut or padded with spaces to exactly `width` characters.
std::string Fit(const std::string& utf8, int32_t width) {
    std::string out;
    int32_t n = 0;
    for (size_t i = 0; i < utf8.size();) {
        // The lead byte gives the sequence length, so a cut never falls inside a character:
        // fitting "ab" to 4 appends two spaces, and fitting "abcde" to 3 gives "abc". If the text
        // ends in the middle of a sequence, append copies just the bytes that are there.
        size_t len = 1;
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        if (n == width) break;
        out.append(utf8, i, len);
        ++n;
        i += len;
    }
    out.append(static_cast<size_t>(std::max(0, width - n)), ' ');
    return out;
}

// One line: newlines and tabs become spaces.
std::string OneLine(const Engine::String& text) {
    std::string s = text.ToUtf8();
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return s;
}

// Starts at t itself and stops before `stop`, so a button on the window's root does not make all
// of its texts count as button labels.
bool UnderButton(const Engine::Transform* t, const Engine::Transform* stop) {
    for (; t != nullptr && t != stop; t = t->ParentPtr())
        if (t->Owner().GetComponent<Engine::Button>()) return true;
    return false;
}

// A screen point of the button where the UI event system finds it on top: the centre of its
// rectangle, else the middle of one of its quarters (something may lie over the centre); the
// centre when no point is clear or no event system runs.
Vector2 ClickPoint(Engine::Button& button) {
    auto* rt = dynamic_cast<Engine::RectTransform*>(button.Transform().Get());
    if (rt == nullptr) return {};
    const auto corners = Engine::RectTransformLayout::GetWorldCorners(*rt);
    Ref<Engine::Canvas> canvas = button.GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    // Here u runs from corner 0 to corner 3 and v from corner 0 to corner 1, both from 0 to 1.
    // Working from the corners keeps the point on the button when it is rotated or scaled. Without
    // an event camera the world coordinates are used as screen pixels directly.
    const auto screen = [&](float u, float v) {
        const Vector3 p = corners[0] + (corners[3] - corners[0]) * u + (corners[1] - corners[0]) * v;
        return camera == nullptr ? Vector2(p.X, p.Y) : Engine::RectTransformUtility::WorldToScreenPoint(camera, p);
    };
    const Vector2 centre = screen(0.5f, 0.5f);
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events == nullptr) return centre;
    const Ref<Engine::Transform> own = button.Transform();
    std::vector<Engine::RaycastResult> hits;
    for (const auto& [u, v] : {std::pair{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
        Engine::PointerEventData pointer(events);
        pointer.Position = screen(u, v);
        hits.clear();
        events->RaycastAll(pointer, hits);
        // Just the front hit matters, since that is what a click would reach. The test goes
        // through the hierarchy because a label or icon inside the button may be in front of its
        // own graphic.
        if (!hits.empty() && hits.front().SceneObject && hits.front().SceneObject->Transform()->IsChildOf(own)) return pointer.Position;
    }
    return centre;
}

}  // namespace

// Collects what the map shows, in drawing order, since DrawMap lets later things cover earlier
// ones. A hidden land is skipped together with its bins, rubbish and trucks. Without a level the
// snapshot holds at most the vehicle.
WorldSnapshot ReadWorld() {
    WorldSnapshot world;
    Ref<Level> level = GameEntity<>::CurrentLevel();
    // Kept apart during the loop so that one land's bins cannot end up over another land's trucks.
    std::vector<MapThing> bins, rubbish, trucks;
    std::unordered_set<const ItemShowUI*> landTriggers;
    if (level) {
        for (const Ref<Land>& land : level->LandList) {
            if (!Shown(land.Get())) continue;
            world.Lands.push_back({land->Transform()->Position(), {land->Size.X, land->Size.Z}, LandLocked(*land)});
            if (Shown(land->ItemUnlockLand.Get())) AddTrigger(world, *land->ItemUnlockLand, MapCell::UnlockTrigger, 'U');
            if (Shown(land->ItemUpgradeBox.Get())) AddTrigger(world, *land->ItemUpgradeBox, MapCell::UpgradeTrigger, '^');
            // Recorded even when hidden, so the pass over the level's items below does not meet a
            // land's own trigger a second time. A null entry does no harm, as that pass tests for
            // null first.
            landTriggers.insert(land->ItemUnlockLand.Get());
            landTriggers.insert(land->ItemUpgradeBox.Get());
            // A scratch snapshot lets AddLandItem be reused while its results go to the bins
            // group.
            WorldSnapshot items;
            AddLandItem(items, land->ItemRecycleBin2, MapCell::TakeOutBin, 'B');
            AddLandItem(items, land->ItemRecycleBin, MapCell::PushInBin, 'b');
            // The null test has to be here: the label reads Money before AddLandItem gets to make
            // its own check.
            if (land->ItemMoney) AddLandItem(items, land->ItemMoney, MapCell::Pile, '$', std::to_string(land->ItemMoney->Money));
            bins.insert(bins.end(), items.Things.begin(), items.Things.end());
            for (const Ref<Rubbish>& piece : land->RubbishList)
                if (piece && Loose(*piece)) rubbish.push_back({MapCell::Rubbish, '*', piece->Transform()->Position(), {}, {}});
            for (const Ref<Truck>& truck : land->TruckList)
                if (Shown(truck.Get())) trucks.push_back({MapCell::Truck, 'T', truck->Transform()->Position(), {}, {}});
        }
        // The level's other window triggers.
        for (const Ref<ItemBase<>>& item : level->ItemList) {
            // The cast gives null for an empty entry as well as for an item of another kind, so
            // one test covers both.
            const auto* trigger = dynamic_cast<const ItemShowUI*>(item.Get());
            if (trigger == nullptr || landTriggers.count(trigger) || !Shown(trigger)) continue;
            AddLevelTrigger(world, *trigger);
        }
    }
    // Appended after the triggers, in this order: a truck covers rubbish in the same cell, and
    // rubbish covers a bin.
    for (auto* group : {&bins, &rubbish, &trucks}) world.Things.insert(world.Things.end(), group->begin(), group->end());
    if (Ref<Player> player = GameEntity<>::Player(); Shown(player.Get())) {
        world.HasVehicle = true;
        world.VehiclePosition = player->Transform()->Position();
        world.VehicleForward = player->Transform()->Forward();
    }
    return world;
}

// Negative sizes become 0, an empty grid. The glyph array is sized from columns_ and rows_ and the
// kind array from the glyphs, so the members must be declared in that order.
MapGrid::MapGrid(int32_t columns, int32_t rows)
    : columns_(std::max(0, columns)), rows_(std::max(0, rows)),
      glyphs_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), ' '),
      kinds_(glyphs_.size(), MapCell::Outside) {}

char MapGrid::Glyph(int32_t column, int32_t row) const {
    // Cells are stored row by row: column 2 of row 1 in an 80-column grid is index 82.
    return Inside(column, row) ? glyphs_[static_cast<size_t>(row) * columns_ + column] : ' ';
}

MapCell MapGrid::Kind(int32_t column, int32_t row) const {
    return Inside(column, row) ? kinds_[static_cast<size_t>(row) * columns_ + column] : MapCell::Outside;
}

std::string MapGrid::Row(int32_t row) const {
    if (row < 0 || row >= rows_) return {};
    return glyphs_.substr(static_cast<size_t>(row) * columns_, static_cast<size_t>(columns_));
}

void MapGrid::Set(int32_t column, int32_t row, char glyph, MapCell kind) {
    // Drawing outside the grid is ignored, which lets DrawMap place labels and the heading mark
    // without clipping them first.
    if (!Inside(column, row)) return;
    glyphs_[static_cast<size_t>(row) * columns_ + column] = glyph;
    kinds_[static_cast<size_t>(row) * columns_ + column] = kind;
}

MapCellIndex CellOf(Vector3 point, Vector3 center, int32_t columns, int32_t rows, MapScale scale) {
    // Floor, not truncation, keeps the cells around the centre equally wide: with a ColumnWidth of
    // 2 and 80 columns, an offset of 5 gives column 42 and an offset of -1 gives 39, where
    // truncation would give 40. The clamp keeps a far-off point within what the integer cast can
    // hold.
    const auto index = [](float v) { return static_cast<int32_t>(std::floor(std::clamp(v, -1.0e6f, 1.0e6f))); };
    return {index((point.X - center.X) / scale.ColumnWidth) + columns / 2, index((center.Z - point.Z) / scale.RowDepth) + rows / 2};
}

namespace {

// Fills the cells whose centres lie in the ground rectangle; a rectangle too small to hold a
// centre takes the cell of its middle.
void FillArea(MapGrid& grid, Vector3 center, Vector3 mid, Vector2 size, MapScale scale, char glyph, MapCell kind) {
    const int32_t columns = grid.Columns(), rows = grid.Rows();
    // Cell (c, r) has its centre at x = center.X + (c - columns / 2 + 0.5) * w, z = center.Z - (r - rows / 2 + 0.5) * d.
    const float x0 = (mid.X - size.X / 2 - center.X) / scale.ColumnWidth - 0.5f + columns / 2;
    const float x1 = (mid.X + size.X / 2 - center.X) / scale.ColumnWidth - 0.5f + columns / 2;
    // A larger Z is further up the screen, so the rectangle's far edge gives the first row and its
    // near edge the last.
    const float r0 = (center.Z - (mid.Z + size.Y / 2)) / scale.RowDepth - 0.5f + rows / 2;
    const float r1 = (center.Z - (mid.Z - size.Y / 2)) / scale.RowDepth - 0.5f + rows / 2;
    // Clamped before the cast so a huge rectangle cannot overflow; -1 and the limit stand for
    // positions off the grid, which the loops then trim.
    const auto clampTo = [](float v, int32_t limit) { return static_cast<int32_t>(std::clamp(v, -1.0f, static_cast<float>(limit))); };
    // Rounding inwards keeps the cells whose centres are inside. With 80 columns of width 1, a
    // 4-wide area at the centre gives 37.5 and 41.5, so columns 38 to 41 are filled.
    const int32_t c0 = clampTo(std::ceil(x0), columns), c1 = clampTo(std::floor(x1), columns);
    const int32_t rr0 = clampTo(std::ceil(r0), rows), rr1 = clampTo(std::floor(r1), rows);
    bool any = false;
    for (int32_t r = std::max(0, rr0); r <= std::min(rows - 1, rr1); ++r)
        for (int32_t c = std::max(0, c0); c <= std::min(columns - 1, c1); ++c) {
            grid.Set(c, r, glyph, kind);
            any = true;
        }
    if (!any && std::ceil(x0) > std::floor(x1) && std::ceil(r0) > std::floor(r1)) {
        const MapCellIndex cell = CellOf(mid, center, columns, rows, scale);
        grid.Set(cell.Column, cell.Row, glyph, kind);
    }
}

}  // namespace

// Paints from back to front: lands, then things in snapshot order with their labels, then the
// heading mark, and the vehicle last so that nothing hides it.
MapGrid DrawMap(const WorldSnapshot& world, int32_t columns, int32_t rows, MapScale scale) {
    MapGrid grid(columns, rows);
    // The view follows the vehicle; without one it rests on the first land, and with neither on
    // the world origin.
    Vector3 center;
    if (world.HasVehicle) center = world.VehiclePosition;
    else if (!world.Lands.empty()) center = world.Lands.front().Center;
    for (const MapLand& land : world.Lands)
        FillArea(grid, center, land.Center, land.Size, scale, land.Locked ? '#' : '.', land.Locked ? MapCell::LockedLand : MapCell::Land);
    for (const MapThing& thing : world.Things) {
        // Both sides must be positive for an area; anything else is a point and takes one cell.
        if (thing.Size.X > 0 && thing.Size.Y > 0) {
            FillArea(grid, center, thing.Center, thing.Size, scale, thing.Glyph, thing.Kind);
        } else {
            const MapCellIndex cell = CellOf(thing.Center, center, columns, rows, scale);
            grid.Set(cell.Column, cell.Row, thing.Glyph, thing.Kind);
        }
        // The label starts one cell right of the middle, so an amount of 35 in column 40 puts its
        // digits in columns 41 and 42. Each byte takes a cell, which suits the digits used here.
        const MapCellIndex at = CellOf(thing.Center, center, columns, rows, scale);
        for (size_t i = 0; i < thing.Label.size(); ++i)
            grid.Set(at.Column + 1 + static_cast<int32_t>(i), at.Row, thing.Label[i], thing.Kind);
    }
    if (world.HasVehicle) {
        const MapCellIndex at = CellOf(world.VehiclePosition, center, columns, rows, scale);
        // The heading in cells (a row is deeper than a column is wide), to the nearest eighth.
        const float cx = world.VehicleForward.X / scale.ColumnWidth, cy = world.VehicleForward.Z / scale.RowDepth;
        // A vehicle facing straight up or down has no ground heading, so no mark is drawn.
        if (cx != 0 || cy != 0) {
            // With columns 1 wide and rows 2 deep, a forward of (1, 1) on the ground becomes (1,
            // 0.5) in cells, about 27 degrees. That is 0.59 eighths, rounds to 1 and draws '/' up
            // and to the right.
            const double eighth = std::round(std::atan2(cy, cx) / (M_PI / 4));
            // The angle comes out between -4 and 4 eighths; adding 8 before the second remainder
            // turns -1 into 7 and makes both -4 and 4 mean west.
            const int32_t octant = (static_cast<int32_t>(eighth) % 8 + 8) % 8;  // 0 east, counter-clockwise
            static constexpr int32_t dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
            static constexpr int32_t dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};  // +1 is north (a row up)
            static constexpr char mark[8] = {'-', '/', '|', '\\', '-', '/', '|', '\\'};
            grid.Set(at.Column + dx[octant], at.Row - dy[octant], mark[octant], MapCell::Heading);
        }
        grid.Set(at.Column, at.Row, '@', MapCell::Vehicle);
    }
    return grid;
}

// Each part is read on its own and keeps its default when its object is absent, so this can be
// called before a level or player exists.
GameStatus ReadStatus(double fps) {
    GameStatus status;
    status.Fps = fps;
    if (SaveManager* save = GameEntity<>::Save()) status.Coins = save->Coin();
    if (Ref<Player> player = GameEntity<>::Player(); player && player->Render && player->Render->StackList)
        status.Carried = player->Render->StackList->Count();
    if (Ref<Level> level = GameEntity<>::CurrentLevel()) {
        for (const Ref<Land>& land : level->LandList) {
            if (!land) continue;
            if (!LandLocked(*land)) ++status.LandsBought;
        }
        // The last land in the list is taken as the one for sale. LandLocked is also true for a
        // land without data, hence the separate Data test before asking for the cost.
        if (!level->LandList.empty() && level->LandList.back() && LandLocked(*level->LandList.back()) && level->LandList.back()->Data)
            status.NextCost = level->LandList.back()->Cost();
    }
    if (GameManager* game = GameManager::Ins.Get()) {
        const rttr::string_view name = rttr::type::get<GamePhaseType>().get_enumeration().value_to_name(game->GamePhase);
        // A phase value with no registered name is shown as its number.
        status.Phase = name.empty() ? std::to_string(static_cast<int32_t>(game->GamePhase)) : std::string(name);
    }
    return status;
}

std::string StatusLine(const GameStatus& s) {
    std::string line = "coins " + std::to_string(s.Coins) + " | carried " + std::to_string(s.Carried) + " | lands " +
                       std::to_string(s.LandsBought);
    // A negative cost means no land is for sale, and the part is left out.
    if (s.NextCost >= 0) line += " | next " + std::to_string(s.NextCost);
    line += " | " + s.Phase + " | " + std::to_string(static_cast<int32_t>(std::lround(s.Fps))) + " fps";
    return line;
}

WindowView ReadTopWindow() {
    WindowView view;
    UIController* ui = GameEntity<>::UI();
    if (ui == nullptr || ui->WindowStack.empty()) return view;
    const Ref<UIWindow>& top = ui->WindowStack.back();
    // A hidden top window gives an empty view; the windows below it are not tried.
    if (!Shown(top.Get())) return view;
    view.Title = top->SceneObject()->Name().ToUtf8();
    const Engine::Transform* root = &top->Owner().TransformRef();
    for (const Ref<Engine::Text>& text : top->GetComponentsInChildren<Engine::Text>()) {
        // Texts inside buttons are left out here because they appear as the buttons' labels below.
        if (!text->IsActiveAndEnabled() || UnderButton(&text->Owner().TransformRef(), root)) continue;
        std::string line = OneLine(text->GetText());
        if (!line.empty()) view.Texts.push_back(std::move(line));
    }
    for (const Ref<Engine::Button>& button : top->GetComponentsInChildren<Engine::Button>()) {
        // Buttons that cannot be pressed are dropped before numbering, so the numbers on screen
        // run without gaps and match the digit keys.
        if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        std::string label;
        // Takes the first active text that is not empty; if there is none, label ends up empty and
        // the object's name stands in.
        for (const Ref<Engine::Text>& text : button->GetComponentsInChildren<Engine::Text>())
            if (text->IsActiveAndEnabled() && !(label = OneLine(text->GetText())).empty()) break;
        if (label.empty()) label = button->SceneObject()->Name().ToUtf8();
        view.Buttons.push_back({std::move(label), ClickPoint(*button)});
    }
    return view;
}

std::vector<std::string> WindowBox(const WindowView& window, int32_t width) {
    std::vector<std::string> lines;
    if (window.Empty()) return lines;
    // A floor on the width keeps the inner width positive for the padding below.
    width = std::max(width, 8);
    const int32_t inner = width - 2;
    // The top edge: dashes around the title.
    const std::string title = "- " + window.Title + " ";
    const int32_t titleWidth = CodePoints(title);
    // For a width of 16 and the title "Shop", the inner width is 14 and the title part takes 7,
    // leaving 7 dashes. A title that is too long is cut so the corner stays in place.
    lines.push_back("+" + (titleWidth < inner ? title + std::string(static_cast<size_t>(inner - titleWidth), '-') : Fit(title, inner)) + "+");
    for (const std::string& text : window.Texts) lines.push_back("|" + Fit(" " + text, inner) + "|");
    for (size_t i = 0; i < window.Buttons.size(); ++i)
        lines.push_back("|" + Fit(" [" + std::to_string(i + 1) + "] " + window.Buttons[i].Label, inner) + "|");
    lines.push_back("+" + std::string(static_cast<size_t>(inner), '-') + "+");
    return lines;
}

int32_t ButtonLine(const WindowView& window, int32_t index) { return 1 + static_cast<int32_t>(window.Texts.size()) + index; }

TerminalLayout LayoutFor(int32_t columns, int32_t rows, const WindowView& window) {
    TerminalLayout layout;
    layout.Columns = std::max(0, columns);
    layout.Rows = std::max(0, rows);
    // The last two rows are kept for the message and the status: 24 rows give 22 map rows, then
    // rows 22 and 23.
    layout.MapRows = std::max(0, layout.Rows - 2);
    layout.MessageRow = std::max(0, layout.Rows - 2);
    layout.StatusRow = std::max(0, layout.Rows - 1);
    // Too small a terminal for a box: the number keys still press the buttons.
    if (window.Empty() || layout.Columns < 16 || layout.MapRows < 3) return layout;
    // The title needs 5 more columns for the corners, the leading dash and the spaces; the sixth
    // leaves room for a closing dash. The sums below likewise cover each line's edges and prefix
    // with a little to spare.
    int32_t widest = CodePoints(window.Title) + 6;
    for (const std::string& text : window.Texts) widest = std::max(widest, CodePoints(text) + 4);
    for (size_t i = 0; i < window.Buttons.size(); ++i)
        widest = std::max(widest, CodePoints(window.Buttons[i].Label) + 8 + static_cast<int32_t>(std::to_string(i + 1).size()));
    layout.BoxWidth = std::min(layout.Columns, std::clamp(widest, 16, 48));
    // A window with more lines than the map has rows is cut short, which ButtonAt allows for.
    layout.BoxHeight = std::min(layout.MapRows, 2 + static_cast<int32_t>(window.Texts.size() + window.Buttons.size()));
    layout.BoxColumn = layout.Columns - layout.BoxWidth;
    layout.BoxRow = 0;
    return layout;
}

int32_t ButtonAt(const TerminalLayout& layout, const WindowView& window, int32_t column, int32_t row) {
    // A height of 0 means no box was laid out, so no cell can hit a button.
    if (layout.BoxHeight == 0 || column < layout.BoxColumn || column >= layout.BoxColumn + layout.BoxWidth) return -1;
    for (int32_t i = 0; i < static_cast<int32_t>(window.Buttons.size()); ++i) {
        const int32_t line = ButtonLine(window, i);
        // The bottom edge is the box's last line; a button cut off by it cannot be clicked.
        if (line < layout.BoxHeight - 1 && row == layout.BoxRow + line) return i;
    }
    return -1;
}

TerminalInput::TerminalInput(PointerDriver& pointer, MapScale scale) : pointer_(pointer), scale_(scale) {}

TerminalInput::Command TerminalInput::OnKey(int32_t key, double now, const WindowView& window) {
    int32_t direction = -1;
    switch (key) {
        // The numbers index lastSeen_ and must match the order of the axes in HeldDirection: up,
        // down, left, right.
        case ArrowUp: case 'w': case 'W': direction = 0; break;
        case ArrowDown: case 's': case 'S': direction = 1; break;
        case ArrowLeft: case 'a': case 'A': direction = 2; break;
        case ArrowRight: case 'd': case 'D': direction = 3; break;
        case 'p': case 'P': return Command::Screenshot;
        case 'q': case 'Q': return Command::Quit;
        default:
            // Key '1' is index 0; a digit beyond the last button is ignored by PressButton.
            if (key >= '1' && key <= '9') PressButton(window, key - '1');
            return Command::None;
    }
    // Just the time is noted; Update does the steering. A terminal reports no key release, so a
    // key counts as held while its repeats keep arriving within HoldTime.
    lastSeen_[direction] = now;
    return Command::None;
}

void TerminalInput::OnMousePress(int32_t column, int32_t row, const TerminalLayout& layout, const WindowView& window) {
    // Buttons are tried first because the box lies over the map.
    if (const int32_t button = ButtonAt(layout, window, column, row); button >= 0) {
        PressButton(window, button);
        return;
    }
    if (row < 0 || row >= layout.MapRows) return;
    mouseDragging_ = true;
    // The mouse takes the pointer over from the keys, so Update will not release it later on their
    // behalf.
    keysDriving_ = false;
    dragStart_ = {column, row};
    // A zero drag presses at the anchor without steering; the direction comes with the first move.
    pointer_.Drag(Vector2());
}

void TerminalInput::OnMouseMove(int32_t column, int32_t row) {
    if (!mouseDragging_) return;
    // Cells are scaled to ground units so the drag follows the direction seen on the map: with
    // columns 1 wide and rows 2 deep, two columns right and one row up is (2, 2), a true diagonal.
    // Drag normalises it, so distance has no effect. Rows grow downwards, hence the reversed
    // difference.
    pointer_.Drag(Vector2(static_cast<float>(column - dragStart_.Column) * scale_.ColumnWidth,
                          static_cast<float>(dragStart_.Row - row) * scale_.RowDepth));
}

void TerminalInput::OnMouseRelease() {
    if (!mouseDragging_) return;
    mouseDragging_ = false;
    pointer_.Release();
}

bool TerminalInput::KeyHeld(double now) const {
    for (double seen : lastSeen_)
        if (seen >= 0 && now - seen <= HoldTime) return true;
    return false;
}

Vector2 TerminalInput::HeldDirection(double now) const {
    static const Vector2 axes[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    Vector2 sum;
    for (int i = 0; i < 4; ++i)
        if (lastSeen_[i] >= 0 && now - lastSeen_[i] <= HoldTime) sum = sum + axes[i];
    // Up and right add to (1, 1), while opposite keys cancel to zero. KeyHeld is still true then,
    // so Update keeps the pointer pressed at the anchor instead of lifting it.
    return sum;
}

void TerminalInput::Update(double now) {
    // A mouse drag has priority over the keys until its button is released.
    if (mouseDragging_) return;
    if (KeyHeld(now)) {
        pointer_.Drag(HeldDirection(now));
        keysDriving_ = true;
    } else if (keysDriving_) {
        // Reached just once after the keys lapse, and just for a drag the keys began.
        pointer_.Release();
        keysDriving_ = false;
    }
}

bool TerminalInput::PressButton(const WindowView& window, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(window.Buttons.size())) return false;
    // Click lifts any held pointer, so both drag states are cleared to match; otherwise the next
    // mouse move would press again. Key times are kept, so a key still within HoldTime steers
    // again at the next Update.
    keysDriving_ = false;
    mouseDragging_ = false;
    pointer_.Click(window.Buttons[static_cast<size_t>(index)].ScreenPoint);
    return true;
}

}  // namespace VekoApp
