/*
 * Checks the terminal view of the game: the character map, the status line, the box for the top
 * window, and the keys and mouse that steer. Small scenes are built by hand, read into plain
 * values such as a map grid or a window view, and compared cell by cell or line by line. Input
 * goes the other way: TerminalInput turns keys and mouse cells into calls on a pointer driver,
 * which queues events for the engine to read when the host steps. A view is a copy, so it has to
 * be read again after the scene changes.
 */
#include "app/terminal_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/pointer_driver.h"
#include "framework/data/persistent/save_data.h"
#include "framework/runtime/ui/ui_event_listener.h"
#include "game/core/game_manager.h"
#include "game/core/layer_setting.h"
#include "game/core/level_manager.h"
#include "game/core/save_manager.h"
#include "game/items/item_money.h"
#include "game/items/item_recycle_bin.h"
#include "game/items/item_recycle_bin2.h"
#include "game/items/item_show_ui.h"
#include "game/player/player.h"
#include "game/player/stack_list.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_win.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "game/world/rubbish.h"
#include "game/world/truck.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/preferences.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input_module.h"
#include "platform/ui/text.h"
#include "tween/engine/swoop_manager.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using namespace VekoApp;

// Base fixture with a started host, clean saves and preferences, and a pointer driver anchored at
// (500, 600). It loads no game scene, so derived fixtures add just the objects they need.
class TerminalModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Preferences::DeleteAll();
        Engine::Input::Reset();
        source = std::make_shared<Engine::ScriptedInputSource>();
        Engine::Input::Source(source);
        // The driver writes to the same source the engine reads, so what a test queues through it
        // arrives as real input on later steps.
        pointer = std::make_unique<PointerDriver>(source);
        pointer->Anchor(Vector2(500, 600));
        Engine::Host::Start();
    }
    void TearDown() override {
        Engine::Input::Source(nullptr);
        Engine::Input::Reset();
        Engine::Preferences::DeleteAll();
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Host::Reset();
        Engine::Screen::Reset();
        Veko::Mirel::SwoopManager::ResetApplicationIsQuitting();
    }

    static Ref<SceneObject> Make(const char* name, Vector3 position = {}, const Ref<SceneObject>& parent = nullptr) {
        Ref<SceneObject> o = SceneObject::Create(name);
        // Parenting comes before the position, so the position set last is the one that holds.
        if (parent) o->Transform()->SetParent(parent->Transform(), false);
        o->Transform()->Position(position);
        return o;
    }
    // Adds the item component to a new object and gives it a footprint. The size is the full
    // extent around the position: {4, 0, 2} at (5, 0, 5) covers x 3 to 7 and z 4 to 6.
    template <typename T>
    static Ref<T> Item(const char* name, Vector3 position, Vector3 size) {
        Ref<T> item = Make(name, position)->AddComponent<T>();
        item->Size = size;
        return item;
    }

    // Declared before the driver, so it is destroyed after it.
    std::shared_ptr<Engine::ScriptedInputSource> source;
    std::unique_ptr<PointerDriver> pointer;
};

// Two 20 x 20 lands along -Z (land 0 bought, land 1 locked) with land 0's bins, pile, a loose and
// a carried piece, a truck, the unlock trigger on land 1, a store kiosk, and the vehicle at
// (2, 0, 0) facing +X.
class TerminalMapTest : public TerminalModelTest {
protected:
    // The positions here are the input for the cell numbers in the tests below, so moving an
    // object means working those out again.
    void SetUp() override {
        TerminalModelTest::SetUp();
        layers = Make("Layers")->AddComponent<LayerSetting>();
        // The two layers tell a loose piece from a carried one, so they must be different bits.
        layers->Rubbish = Engine::LayerMask(1 << 8);
        layers->RubbishRecycle = Engine::LayerMask(1 << 9);
        save = Make("Save")->AddComponent<SaveManager>();
        Ref<SceneObject> gameObject = Make("Game");
        gameObject->SetActive(false);
        game = gameObject->AddComponent<GameManager>();
        gameObject->SetActive(true);
        level = Make("Level")->AddComponent<Level>();
        Make("Levels")->AddComponent<LevelManager>()->Level = level;

        for (int i = 0; i < 2; ++i) {
            // Land 0 covers z -10 to 10 and land 1 z -30 to -10, both x -10 to 10, so they meet at
            // z -10 without a gap.
            Ref<Land> land = Make(i == 0 ? "Land0" : "Land1", {0, 0, -20.0f * i})->AddComponent<Land>();
            land->Size = {20, 0, 20};
            land->Data = std::make_shared<LandData>();
            land->Data->Index = i;
            land->Data->Lock = i == 1;
            // Both lands carry the same cost, but land 0 is bought, so the next cost in the status
            // line comes from land 1.
            land->UnLockCost.Expression = "400";
            level->LandList.push_back(land);
        }
        Ref<Land> land0 = level->LandList[0];
        land0->ItemRecycleBin2 = Item<ItemRecycleBin2>("TakeOut", {5, 0, 5}, {4, 0, 2});
        land0->ItemRecycleBin = Item<ItemRecycleBin>("PushIn", {5, 0, -5}, {2, 0, 2});
        land0->ItemMoney = Item<ItemMoney>("Pile", {-5, 0, 5}, {2, 0, 2});
        land0->ItemMoney->Money = 3;
        // The first piece lies at x -8 and gets the loose layer. The second, at x 0, gets the
        // recycle layer and goes on the stack further down. Both are in land 0's list, as that
        // list alone doesn't say which pieces are on the ground.
        for (Vector3 at : {Vector3(-8, 0, -8), Vector3(0, 0, -2)}) {
            Ref<Rubbish> piece = Make("Rubbish", at)->AddComponent<Rubbish>();
            piece->LayerMask = at.X < 0 ? layers->Rubbish : layers->RubbishRecycle;  // the second is carried
            land0->RubbishList.push_back(piece);
        }
        land0->TruckList.push_back(Make("Truck", {8, 0, 8})->AddComponent<Truck>());

        Ref<ItemShowUI> unlock = Make("Unlock", {0, 0, -12})->AddComponent<ItemShowUI>();
        // The collider gives the trigger its size on the map: x -2 to 2 and z -13 to -11. The
        // store and upgrade triggers have none and take one cell each.
        unlock->SceneObject()->AddComponent<Engine::BoxCollider>()->Size({4, 1, 2});
        level->LandList[1]->ItemUnlockLand = unlock;
        Ref<ItemShowUI> store = Make("Store", {-8, 0, 8})->AddComponent<ItemShowUI>();
        // The window's type name is what sets this trigger apart from the upgrade one, since both
        // are the same component.
        store->WindowType.TypeName = "UIAvatarStore";
        // An upgrade trigger placed in the level rather than on a land.
        Ref<ItemShowUI> upgrade = Make("Upgrade", {-8, 0, 6})->AddComponent<ItemShowUI>();
        upgrade->WindowType.TypeName = "UIUpgradeBox";
        // The unlock trigger is listed here and also set on land 1, so it can be found both ways
        // and must still be drawn as U.
        level->ItemList = {unlock, store, upgrade};

        Ref<SceneObject> vehicle = Make("Player", {2, 0, 0});
        player = vehicle->AddComponent<Player>();
        player->Render = vehicle->AddComponent<PlayerRender>();
        player->Render->StackList = Make("Stack", {}, vehicle)->AddComponent<StackList>();
        // The same piece that is in land 0's list, not a copy. It makes the carried count 1 in the
        // status line.
        player->Render->StackList->List.push_back(land0->RubbishList[1]);
        vehicle->Transform()->Forward({1, 0, 0});
        game->Player = player;
    }

    // 80 x 60 cells, so a cell's column is 40 + floor((x - 2) / 0.5) and its row 30 + floor(-z).
    MapGrid Map() const { return DrawMap(ReadWorld(), 80, 60); }

    // Kept as fields so that tests can move the vehicle, hide items or change the save and then
    // read the world again.
    Ref<LayerSetting> layers;
    Ref<SaveManager> save;
    Ref<GameManager> game;
    Ref<Level> level;
    Ref<Player> player;
};

TEST_F(TerminalMapTest, MapCellsShowTheLandsAndWhatStandsOnThem) {
    const MapGrid map = Map();
    struct Case {
        int Column, Row;
        char Glyph;
        MapCell Kind;
        const char* What;
    };
    // Worked from the rule above: x -10 gives 40 + floor(-12 / 0.5) = 16 and z 10 gives 30 - 10 =
    // 20, the first land cell. The loose piece at (-8, -8) falls in column 40 - 20 = 20 and row 30
    // + 8 = 38. Neighbouring cells are listed to catch edges that are off by one.
    const Case cases[] = {
        {40, 30, '@', MapCell::Vehicle, "the vehicle, centred"},
        {41, 30, '-', MapCell::Heading, "its heading mark, east of it"},
        {16, 20, '.', MapCell::Land, "land 0's first cell (x -10, z 10)"},
        {55, 39, '.', MapCell::Land, "land 0's last cell"},
        {15, 20, ' ', MapCell::Outside, "west of land 0"},
        {16, 19, ' ', MapCell::Outside, "north of land 0"},
        {16, 40, '#', MapCell::LockedLand, "land 1 begins south of land 0"},
        {55, 59, '#', MapCell::LockedLand, "land 1's last cell"},
        {20, 38, '*', MapCell::Rubbish, "the loose piece at (-8, -8)"},
        {36, 32, '.', MapCell::Land, "the carried piece is not on the ground"},
        {42, 24, 'B', MapCell::TakeOutBin, "the take-out bin's footprint, x 3..7"},
        {49, 25, 'B', MapCell::TakeOutBin, "... z 4..6"},
        {50, 25, '.', MapCell::Land, "past the take-out bin"},
        {44, 34, 'b', MapCell::PushInBin, "the push-in bin"},
        {47, 35, 'b', MapCell::PushInBin, "the push-in bin's far corner"},
        {24, 24, '$', MapCell::Pile, "the pile"},
        {27, 25, '3', MapCell::Pile, "the pile's stack count after its centre cell"},
        {52, 22, 'T', MapCell::Truck, "the truck"},
        {32, 41, 'U', MapCell::UnlockTrigger, "the unlock trigger's collider, x -2..2"},
        {39, 42, 'U', MapCell::UnlockTrigger, "... z -13..-11"},
        {20, 22, 'S', MapCell::StoreTrigger, "the store kiosk, one cell without a collider"},
        {20, 24, '^', MapCell::UpgradeTrigger, "the level's upgrade trigger, by its window"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.Glyph(c.Column, c.Row), c.Glyph) << c.What;
        EXPECT_EQ(map.Kind(c.Column, c.Row), c.Kind) << c.What;
    }
    // Counting over the whole map shows that the carried piece is drawn nowhere, which the check
    // of its own cell alone would not.
    int rubbish = 0;
    for (int r = 0; r < map.Rows(); ++r)
        for (char g : map.Row(r)) rubbish += g == '*';
    EXPECT_EQ(rubbish, 1);

    // A hidden item is not drawn; a piece the bin took leaves with the list.
    level->LandList[0]->ItemRecycleBin->SceneObject()->SetActive(false);
    level->LandList[0]->RubbishList.erase(level->LandList[0]->RubbishList.begin());
    // Drawn again because the first grid keeps what it showed before the change. Both cells fall
    // back to land 0's ground.
    const MapGrid after = Map();
    EXPECT_EQ(after.Glyph(44, 34), '.');
    EXPECT_EQ(after.Glyph(20, 38), '.');
}

TEST_F(TerminalMapTest, TheMapFollowsTheVehicleAndMarksItsHeading) {
    // Column and Row are offsets from the vehicle's cell. Rows grow downwards, so a heading of +Z
    // gives row -1.
    struct Case {
        Vector3 Forward;
        int Column, Row;
        char Mark;
    };
    // Cells are half as wide as deep: (0.5, 1) in world is the cell diagonal, and (1, 1) is
    // nearer to it than to east.
    const Case cases[] = {{{1, 0, 0}, 1, 0, '-'},    {{-1, 0, 0}, -1, 0, '-'},  {{0, 0, 1}, 0, -1, '|'},
                          {{0, 0, -1}, 0, 1, '|'},   {{0.5f, 0, 1}, 1, -1, '/'}, {{-0.5f, 0, -1}, -1, 1, '/'},
                          {{-0.5f, 0, 1}, -1, -1, '\\'}, {{0.5f, 0, -1}, 1, 1, '\\'}, {{1, 0, 1}, 1, -1, '/'}, {{1, 0, 0.2f}, 1, 0, '-'}};
    for (const Case& c : cases) {
        // The direction is normalised before it is set, so the cases can be written with easy
        // numbers.
        player->Transform()->Forward(c.Forward.Normalized());
        const MapGrid map = Map();
        EXPECT_EQ(map.Glyph(40 + c.Column, 30 + c.Row), c.Mark) << c.Forward.X << "," << c.Forward.Z;
        EXPECT_EQ(map.Kind(40 + c.Column, 30 + c.Row), MapCell::Heading);
    }
    // Moved 5 east and 3 south: the vehicle stays in the middle, land 0's corner moves 10 columns
    // left and 3 rows up.
    player->Transform()->Position({7, 0, -3});
    // With the centre at (7, -3), x -10 gives 40 + floor(-17 / 0.5) = 6 and z 10 gives 30 - 13 =
    // 17. The cells to the west and north of that corner are outside.
    const MapGrid map = Map();
    EXPECT_EQ(map.Glyph(40, 30), '@');
    EXPECT_EQ(map.Glyph(6, 17), '.');
    EXPECT_EQ(map.Glyph(5, 17), ' ');
    EXPECT_EQ(map.Glyph(6, 16), ' ');
    // Without a vehicle the map centres on the first land.
    player->SceneObject()->SetActive(false);
    // 40 columns of 0.5 and 20 rows of 1 cover 20 x 20 units, exactly land 0. The top left cell is
    // land only if the map is centred on it, and the middle cell no longer shows the vehicle.
    const MapGrid still = DrawMap(ReadWorld(), 40, 20);
    EXPECT_EQ(still.Glyph(20, 10), '.');
    EXPECT_EQ(still.Glyph(0, 0), '.');
}

TEST_F(TerminalMapTest, StatusLineReadsTheRecordTheStackAndThePhase) {
    save->Data->Coin = 300;
    // The argument is the frame rate, which the line rounds: 59.6 is printed as 60.
    const GameStatus status = ReadStatus(59.6);
    EXPECT_EQ(status.Coins, 300);
    // Taken from the one piece on the stack. Lands bought is 1 because land 1 is still locked.
    EXPECT_EQ(status.Carried, 1);
    EXPECT_EQ(status.LandsBought, 1);
    EXPECT_EQ(status.NextCost, 400);
    // Nothing in this fixture starts play, so the phase keeps its first value.
    EXPECT_EQ(status.Phase, "None");
    EXPECT_EQ(StatusLine(status), "coins 300 | carried 1 | lands 1 | next 400 | None | 60 fps");
}

// A window on an overlay canvas of an 800 x 600 screen with the UI event system: two live
// buttons (one answering through its click event, one through a UI event listener), a hidden
// one and a disabled one.
class TerminalWindowTest : public TerminalModelTest {
protected:
    // Builds the tree from the event system and canvas down to the window, shows the window, then
    // steps once so that the tests read a scene that has had a frame.
    void SetUp() override {
        TerminalModelTest::SetUp();
        Engine::Screen::SetResolution(800, 600, false);
        Ref<SceneObject> events = Make("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::PointerInputModule>();
        Ref<SceneObject> canvas = MakeUi("Canvas", nullptr, {0, 0}, {800, 600});
        canvas->AddComponent<Engine::Canvas>();
        // The raycaster finds what lies under the pointer on this canvas. Without it, and the
        // event system and input module above, a click would reach no button.
        canvas->AddComponent<Engine::GraphicRaycaster>();
        Ref<SceneObject> uiRoot = MakeUi("UI", canvas, {0, 0}, {800, 600});
        // Switched off while the window is put together and on again once all the buttons exist.
        uiRoot->SetActive(false);
        ui = uiRoot->AddComponent<UIController>();
        Ref<SceneObject> windowObject = MakeUi("UIWin", uiRoot, {0, 0}, {800, 600});
        window = windowObject->AddComponent<UIWin>();
        Label(windowObject, "Title", {0, 200}, "Level complete");
        retry = AddButton(windowObject, "BtnRetry", {-200, -100}, "Again");
        // An empty label adds no text child, so the view has to fall back on the object's name.
        next = AddButton(windowObject, "BtnNext", {200, -100}, "");
        // This button is left out because its object is inactive, the next one because it can't be
        // pressed though it is visible. Neither may take a number in the list.
        AddButton(windowObject, "BtnHidden", {0, 0}, "Hidden")->SceneObject()->SetActive(false);
        AddButton(windowObject, "BtnOff", {0, 100}, "Off")->Interactable(false);
        // The two live buttons answer in different ways on purpose: this one through its own click
        // event, the next through a listener on its object. Separate counters show which was
        // reached.
        retry->OnClick().AddListener([this] { ++retryClicks; });
        using Click = Veko::UI::UIEventListener::UIPointerEventDelegate::Handler;
        Veko::UI::UIEventListener::Get(next->SceneObject())->onClick +=
            Click::FromLambda(this, [this](const Ref<SceneObject>&, Engine::PointerEventData&) { ++nextClicks; });
        uiRoot->SetActive(true);
        ui->ShowWindow(Ref<UIWindow>(window));
        Engine::Host::Step(1.0f / 60.0f);
    }

    // A UI object whose rectangle of `size` is centred at `center` in its parent's.
    static Ref<SceneObject> MakeUi(const char* name, const Ref<SceneObject>& parent, Vector2 center, Vector2 size) {
        // The parent is set before the size and the anchored position, because the position is
        // measured from the parent's rectangle.
        Ref<SceneObject> o = SceneObject::Create(name);
        Ref<Engine::RectTransform> rt = o->AddComponent<Engine::RectTransform>();
        if (parent) rt->SetParent(parent->Transform(), false);
        rt->SizeDelta(size);
        rt->AnchoredPosition(center);
        return o;
    }
    static void Label(const Ref<SceneObject>& parent, const char* name, Vector2 center, const char* text) {
        MakeUi(name, parent, center, {300, 60})->AddComponent<Engine::Text>()->SetText(text);
    }
    static Ref<Engine::Button> AddButton(const Ref<SceneObject>& parent, const char* name, Vector2 center, const char* label) {
        Ref<SceneObject> o = MakeUi(name, parent, center, {200, 80});
        // The image gives the button a graphic for the raycaster to hit.
        o->AddComponent<Engine::Image>();
        Ref<Engine::Button> button = o->AddComponent<Engine::Button>();
        if (*label != '\0') Label(o, "Label", {0, 0}, label);
        return button;
    }
    // Steps until the queued pointer events have all been read, and one frame more.
    void Play() {
        // A click takes several frames, as its press and release are read on separate ones. The
        // limit of 10 keeps a queue that never empties from hanging the test. The extra frame lets
        // the last event take effect.
        for (int i = 0; i < 10 && source->PendingFrames() > 0; ++i) Engine::Host::Step(1.0f / 60.0f);
        Engine::Host::Step(1.0f / 60.0f);
    }

    Ref<UIController> ui;
    Ref<UIWin> window;
    Ref<Engine::Button> retry, next;
    // Counted by the handlers, so they change only when a click has gone through the event system.
    int retryClicks = 0, nextClicks = 0;
};

TEST_F(TerminalWindowTest, TheTopWindowListsItsTextsAndLiveButtons) {
    const WindowView view = ReadTopWindow();
    EXPECT_EQ(view.Title, "UIWin");
    EXPECT_EQ(view.Texts, std::vector<std::string>{"Level complete"});
    // Four buttons were made, and the hidden and the disabled one are left out. This is an ASSERT
    // because the lines below index the list.
    ASSERT_EQ(view.Buttons.size(), 2u);
    EXPECT_EQ(view.Buttons[0].Label, "Again");
    EXPECT_EQ(view.Buttons[1].Label, "BtnNext");  // no text: its name
    // Screen centres: the canvas's middle (400, 300) plus the button's offset.
    EXPECT_EQ(view.Buttons[0].ScreenPoint, Vector2(200, 200));
    EXPECT_EQ(view.Buttons[1].ScreenPoint, Vector2(600, 200));

    const std::vector<std::string> box = WindowBox(view, 20);
    // The width given is the full width with the frame, so each line is 20 characters and shorter
    // content is padded with blanks. Buttons are numbered from 1, to match the keys that press
    // them.
    const std::vector<std::string> expected = {"+- UIWin ----------+", "| Level complete   |", "| [1] Again        |",
                                               "| [2] BtnNext      |", "+------------------+"};
    EXPECT_EQ(box, expected);
    EXPECT_EQ(ButtonLine(view, 1), 3);
    const TerminalLayout layout = LayoutFor(80, 24, view);
    // Of 24 rows, two are kept for the message and the status, and the status takes the last.
    EXPECT_EQ(layout.MapRows, 22);
    EXPECT_EQ(layout.StatusRow, 23);
    // 14 characters of text and two on each side for the frame make 18. The box sits against the
    // right edge, so its column is 80 - 18 = 62.
    EXPECT_EQ(layout.BoxWidth, 18);  // the widest line, "Level complete", and its frame
    EXPECT_EQ(layout.BoxColumn, 80 - layout.BoxWidth);
    EXPECT_EQ(layout.BoxHeight, 5);
    // The row is the button's line in the box, so 3 gives the second button, index 1. One column
    // left of the box, or on a text line, the answer is -1.
    EXPECT_EQ(ButtonAt(layout, view, layout.BoxColumn + 3, 3), 1);
    EXPECT_EQ(ButtonAt(layout, view, layout.BoxColumn - 1, 3), -1);
    EXPECT_EQ(ButtonAt(layout, view, layout.BoxColumn + 3, 1), -1);  // a text line

    // Without a window on the stack: nothing to show.
    ui->HideAllWindow();
    // An empty view also gives a box with no lines at all, not an empty frame.
    EXPECT_TRUE(ReadTopWindow().Empty());
    EXPECT_TRUE(WindowBox(ReadTopWindow(), 20).empty());
}

TEST_F(TerminalWindowTest, NumberKeysAndClicksPressButtonsThroughTheEventSystem) {
    // Something over the middle of the first button: its click goes where the button is on top.
    MakeUi("Badge", window->SceneObject(), {-200, -100}, {60, 60})->AddComponent<Engine::Image>();
    Engine::Host::Step(1.0f / 60.0f);
    TerminalInput input(*pointer);
    const WindowView view = ReadTopWindow();
    ASSERT_EQ(view.Buttons.size(), 2u);
    // The point has moved from the centre to a quarter of the way in from the left and the bottom:
    // 100 + 50 = 150 and 160 + 20 = 180. The uncovered button keeps its centre.
    EXPECT_EQ(view.Buttons[0].ScreenPoint, Vector2(150, 180));
    EXPECT_EQ(view.Buttons[1].ScreenPoint, Vector2(600, 200));
    // A number key returns no command. It only queues a click, which the button sees once Play has
    // stepped the frames.
    EXPECT_EQ(input.OnKey('2', 0.0, view), TerminalInput::Command::None);
    Play();
    EXPECT_EQ(nextClicks, 1);
    // The other counter is checked too, so a click that lands on the wrong button is caught.
    EXPECT_EQ(retryClicks, 0);
    input.OnKey('1', 1.0, view);
    Play();
    EXPECT_EQ(retryClicks, 1);
    EXPECT_EQ(nextClicks, 1);
    // No third button; other keys press nothing.
    input.OnKey('3', 2.0, view);
    input.OnKey('x', 2.0, view);
    Play();
    EXPECT_EQ(retryClicks + nextClicks, 2);

    // A mouse press on a button's line in the box clicks it too.
    const TerminalLayout layout = LayoutFor(80, 24, view);
    // The cell is built from the box's own position and the button's line, so the test holds if
    // the layout moves the box.
    input.OnMousePress(layout.BoxColumn + 2, layout.BoxRow + ButtonLine(view, 0), layout, view);
    // The press was used up by the button and must not also start steering.
    EXPECT_FALSE(input.MouseDragging());
    Play();
    EXPECT_EQ(retryClicks, 2);
}

// A terminal reports key presses and repeats but no releases, so a key counts as held for HoldTime
// after it was last seen. Times are passed in, which lets the test move the clock without waiting.
TEST_F(TerminalModelTest, KeysDragUntilTheHoldTimeAfterTheirLastRepeat) {
    TerminalInput input(*pointer);
    const WindowView none;
    EXPECT_EQ(input.OnKey(TerminalInput::ArrowRight, 10.0, none), TerminalInput::Command::None);
    // OnKey notes the key and its time, and Update turns the keys still held into a drag or a
    // release. It has to run on each frame, or the pointer would stay down after the last key
    // lapsed.
    input.Update(10.0);
    EXPECT_TRUE(pointer->Held());
    EXPECT_EQ(pointer->Direction(), Vector2(1, 0));
    // Up joins within the hold time: the drag goes up and right.
    input.OnKey('w', 10.1, none);
    input.Update(10.12);
    // Right and up together are (1, 1), scaled to length 1 so that a diagonal isn't stronger than
    // a straight drag.
    EXPECT_NEAR(pointer->Direction().X, 0.7071f, 1e-3f);
    EXPECT_NEAR(pointer->Direction().Y, 0.7071f, 1e-3f);
    // Right was last seen at 10.0: past 10.15 only up is held.
    input.Update(10.2);
    EXPECT_EQ(pointer->Direction(), Vector2(0, 1));
    // A repeat keeps it held; HoldTime after the last one the pointer lifts.
    input.OnKey('W', 10.24, none);
    // The two updates stand just inside and just past the limit, counted from 10.24 and not from
    // the first press.
    input.Update(10.24 + TerminalInput::HoldTime - 0.001);
    EXPECT_TRUE(pointer->Held());
    input.Update(10.24 + TerminalInput::HoldTime + 0.01);
    EXPECT_FALSE(pointer->Held());
    EXPECT_EQ(input.HeldDirection(11.0), Vector2());
    // Each key and its letter.
    struct Case {
        int32_t Key;
        Vector2 Direction;
    };
    const Case cases[] = {{TerminalInput::ArrowUp, {0, 1}},   {TerminalInput::ArrowDown, {0, -1}}, {TerminalInput::ArrowLeft, {-1, 0}},
                          {'s', {0, -1}}, {'a', {-1, 0}}, {'D', {1, 0}}};
    // The clock moves a full second between keys, longer than HoldTime, so each direction is read
    // alone and not mixed with the key before it.
    double t = 20;
    for (const Case& c : cases) {
        input.OnKey(c.Key, t, none);
        EXPECT_EQ(input.HeldDirection(t), c.Direction) << c.Key;
        t += 1;
    }
    // Screenshot and quit are handed back to the caller as commands.
    EXPECT_EQ(input.OnKey('p', t, none), TerminalInput::Command::Screenshot);
    EXPECT_EQ(input.OnKey('q', t, none), TerminalInput::Command::Quit);
}

TEST_F(TerminalModelTest, MouseDragsSteerFromWhereThePressWas) {
    TerminalInput input(*pointer);
    // An empty view means there is no box on the map, so a press there can only start a drag.
    const WindowView none;
    const TerminalLayout layout = LayoutFor(80, 24, none);
    input.OnMousePress(30, 10, layout, none);
    EXPECT_TRUE(input.MouseDragging());
    EXPECT_TRUE(pointer->Held());
    // Pressed but not yet moved: the direction is zero and the pointer is held at the anchor.
    EXPECT_EQ(pointer->Direction(), Vector2());
    // Four columns right and one row up: (2, 1) in world units, a cell being 0.5 by 1.
    input.OnMouseMove(34, 9);
    // Four columns are 4 * 0.5 = 2 units and one row is 1 unit, so the direction is (2, 1) divided
    // by the square root of 5, about (0.89, 0.45). Rows grow downwards, so going from 10 to 9 is
    // up.
    EXPECT_NEAR(pointer->Direction().X, 2 / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(pointer->Direction().Y, 1 / std::sqrt(5.0f), 1e-5f);
    // Keys do not take over a mouse drag; the release lifts the pointer.
    input.OnKey('a', 1.0, none);
    input.Update(1.0);
    // The a key alone would give a negative X, so a positive one shows that the mouse still
    // steers.
    EXPECT_GT(pointer->Direction().X, 0);
    input.OnMouseRelease();
    EXPECT_FALSE(pointer->Held());
    EXPECT_FALSE(input.MouseDragging());
    // A move with no press before it does nothing, even though the earlier drag had a start cell.
    input.OnMouseMove(40, 9);
    EXPECT_FALSE(pointer->Held());
    // Presses on the message and status rows start nothing.
    input.OnMousePress(10, layout.StatusRow, layout, none);
    input.OnMousePress(10, layout.MessageRow, layout, none);
    EXPECT_FALSE(pointer->Held());

    // What the engine reads: pressed at the anchor, then held towards the drag.
    input.OnMousePress(30, 10, layout, none);
    // Two rows down is (0, -2), which becomes (0, -1) and puts the pointer DragDistance below the
    // anchor.
    input.OnMouseMove(30, 12);
    while (source->PendingFrames() > 0) Engine::Host::Step(1.0f / 60.0f);
    // The queue also held the press and release from the first drag, so the loop plays those out
    // first and ends on the state of this one.
    EXPECT_TRUE(Engine::Input::GetMouseButton(0));
    EXPECT_EQ(Engine::Input::MousePosition(), Vector3(500, 600 - PointerDriver::DragDistance, 0));
}

}  // namespace
