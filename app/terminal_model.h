#pragma once
// What the terminal view shows and what its keys and mouse do, kept apart from the terminal so it
// runs in tests: a top-down map of the playfield around the vehicle, a status line, the top
// window as a box with its texts and numbered buttons, and the input rules that turn keys and
// mouse events into the scripted pointer's drags and clicks.
//
// The map: world X runs along the columns (right is +X), world -Z down the rows (up is +Z, as a
// finger's drag reads it). Every cell is ColumnWidth by RowDepth world units; a terminal cell is
// about twice as tall as wide, so the defaults keep a land square on screen.
//
// Main thread only: the readers walk the running game's objects.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace VekoApp {

class PointerDriver;

// What a map cell shows; the view colours by it.
enum class MapCell : uint8_t {
    Outside,
    Land,
    LockedLand,
    Rubbish,
    TakeOutBin,  // B: the bin the vehicle unloads into by standing in it
    PushInBin,   // b: the bin rubbish is pushed into
    Pile,        // $ and its stack count
    Truck,
    Vehicle,
    Heading,
    UnlockTrigger,   // U
    UpgradeTrigger,  // ^
    StoreTrigger,    // S
};

// A land's ground rectangle.
struct MapLand {
    Engine::Vector3 Center;
    Engine::Vector2 Size;  // along X and Z
    bool Locked = false;
};

// Something drawn over the lands: its footprint filled with its glyph, then its label.
struct MapThing {
    MapCell Kind = MapCell::Outside;
    char Glyph = ' ';
    Engine::Vector3 Center;
    Engine::Vector2 Size;  // along X and Z; zero for one cell
    std::string Label;     // written from the centre cell on, after the glyph
};

// The playfield as the map draws it, read from the running game.
struct WorldSnapshot {
    std::vector<MapLand> Lands;
    // In drawing order: triggers, bins and piles, then rubbish, then trucks (later ones cover).
    std::vector<MapThing> Things;
    bool HasVehicle = false;
    Engine::Vector3 VehiclePosition;
    Engine::Vector3 VehicleForward;
};

// The current level's lands (the bought ones and the next locked one), their bins, pile, window
// triggers, loose rubbish and trucks, the level's other window triggers (by the window they open:
// the unlock and upgrade windows as on the lands, any other as a store), and the vehicle.
WorldSnapshot ReadWorld();

struct MapScale {
    float ColumnWidth = 0.5f;
    float RowDepth = 1.0f;
};

struct MapCellIndex {
    int32_t Column = 0;
    int32_t Row = 0;
    friend bool operator==(const MapCellIndex&, const MapCellIndex&) = default;
};

class MapGrid {
public:
    MapGrid(int32_t columns, int32_t rows);
    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    // ' ' / Outside past the edges.
    char Glyph(int32_t column, int32_t row) const;
    MapCell Kind(int32_t column, int32_t row) const;
    std::string Row(int32_t row) const;
    // Cells past the edges are ignored.
    void Set(int32_t column, int32_t row, char glyph, MapCell kind);

private:
    bool Inside(int32_t column, int32_t row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }
    int32_t columns_;
    int32_t rows_;
    std::string glyphs_;
    std::vector<MapCell> kinds_;
};

// The cell of a world point on a map of that size whose middle cell shows `center`.
MapCellIndex CellOf(Engine::Vector3 point, Engine::Vector3 center, int32_t columns, int32_t rows, MapScale scale);

// The map centred on the vehicle (on the first land without one): lands '.', locked lands '#',
// things by their glyphs, the vehicle '@' with its heading mark ('-', '|', '/' or '\') in the
// neighbouring cell it faces.
MapGrid DrawMap(const WorldSnapshot& world, int32_t columns, int32_t rows, MapScale scale = {});

struct GameStatus {
    int32_t Coins = 0;
    int32_t Carried = 0;
    int32_t LandsBought = 0;  // bought lands, land 0 included
    int32_t NextCost = -1;    // the next land's price; -1 without one
    std::string Phase = "None";
    double Fps = 0;
};

GameStatus ReadStatus(double fps);
// "coins 300 | carried 7 | lands 2 | next 400 | Gaming | 60 fps"
std::string StatusLine(const GameStatus& status);

struct WindowButton {
    std::string Label;
    // Where a click reaches the button on the screen, in pixels (y up): the centre of its
    // rectangle unless something lies over it there.
    Engine::Vector2 ScreenPoint;
};

// The top window of the UI controller: its name, the texts shown in it (not those on its
// buttons) and its active, interactable buttons in hierarchy order.
struct WindowView {
    std::string Title;
    std::vector<std::string> Texts;
    std::vector<WindowButton> Buttons;
    bool Empty() const { return Title.empty(); }
};

WindowView ReadTopWindow();

// The window as a box of `width` columns (at least 8): a frame, the title in the top edge, one
// line per text and one "[n] label" line per button, n from 1. Lines are UTF-8; each shows
// exactly width characters. An empty window gives no lines.
std::vector<std::string> WindowBox(const WindowView& window, int32_t width);
// The box line that shows button `index` (from 0).
int32_t ButtonLine(const WindowView& window, int32_t index);

// Where the parts go on a terminal of columns x rows: the map over all rows but the last two,
// a message row, the status row last, and the window box in the top right corner of the map
// (none on a terminal narrower than 16 columns or with fewer than 3 map rows).
struct TerminalLayout {
    int32_t Columns = 0;
    int32_t Rows = 0;
    int32_t MapRows = 0;
    int32_t MessageRow = 0;
    int32_t StatusRow = 0;
    int32_t BoxColumn = 0;
    int32_t BoxRow = 0;
    int32_t BoxWidth = 0;
    int32_t BoxHeight = 0;  // 0 without a window
};

TerminalLayout LayoutFor(int32_t columns, int32_t rows, const WindowView& window);
// The button whose box line holds the cell, or -1.
int32_t ButtonAt(const TerminalLayout& layout, const WindowView& window, int32_t column, int32_t row);

// Keys and mouse events into the pointer's drags and clicks. A terminal reports no key release,
// so a direction key counts as held until HoldTime after its last press or repeat; directions
// held together add up. A mouse press on the map starts a drag there, its motion steers, its
// release lifts the pointer; a press on a button's line, or the button's number key, clicks the
// button's screen point, so the UI event system and the game's listeners see a user's click.
class TerminalInput {
public:
    static constexpr double HoldTime = 0.150;
    // The arrow keys, apart from every character code.
    static constexpr int32_t ArrowUp = 0x110000, ArrowDown = 0x110001, ArrowLeft = 0x110002, ArrowRight = 0x110003;

    enum class Command { None, Screenshot, Quit };

    explicit TerminalInput(PointerDriver& pointer, MapScale scale = {});

    // Times are seconds of wall clock.
    Command OnKey(int32_t key, double now, const WindowView& window);
    void OnMousePress(int32_t column, int32_t row, const TerminalLayout& layout, const WindowView& window);
    void OnMouseMove(int32_t column, int32_t row);
    void OnMouseRelease();
    // Once a frame: drags towards what the keys hold, or lifts the pointer they held.
    void Update(double now);

    // The sum of the directions still held (screen pixels' axes, +y up); zero when none.
    Engine::Vector2 HeldDirection(double now) const;
    bool KeyHeld(double now) const;
    bool MouseDragging() const { return mouseDragging_; }
    // Clicks the button `index` of the window; false when there is no such button.
    bool PressButton(const WindowView& window, int32_t index);

private:
    PointerDriver& pointer_;
    MapScale scale_;
    // Last press of up, down, left, right; negative: never.
    double lastSeen_[4] = {-1, -1, -1, -1};
    bool keysDriving_ = false;
    bool mouseDragging_ = false;
    MapCellIndex dragStart_;
};

}  // namespace VekoApp
