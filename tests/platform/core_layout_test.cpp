// Layout loading, the rect layout, name binding and its errors, Instantiate,
// pointer dispatch and the lifecycle order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/click_area.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"

namespace hemline {

// A controller with a binding table, as screens declare them.
class TestPanel : public Component {
 public:
  // Bound by bare name, which is searched at any depth: in kPanel it resolves to Panel/Body/OK
  // although OK is not a direct child.
  GameObject* okButton = nullptr;
  // Bound by a path and by component type, so the object at Body/OK must exist and also carry a
  // ClickArea; the error cases below break each condition in turn.
  ClickArea* okArea = nullptr;
  // Declared Optional in the table, so a layout without a "Debug" object still loads and leaves
  // this null.
  GameObject* debugObj = nullptr;
  int clicks = 0;
  std::vector<std::string>* log = nullptr;
  void DoOnClickOK() { ++clicks; }
  // Records whether the binding had already run when Awake was called, since a look at okButton
  // after the load could not tell the order.
  void Awake() override { awakeSawBinding = okButton != nullptr; }
  bool awakeSawBinding = false;
  HEMLINE_BINDINGS(TestPanel)
};
// The strings here end up in the load errors: the object name becomes part of the reported path,
// and the last argument of OnClick names the handler, as in
// "(MissingHandlerPanel.DoOnClickClose)".
HEMLINE_BIND_TABLE(TestPanel, Bind(&TestPanel::okButton, "OK"), Bind(&TestPanel::okArea, "Body/OK"),
                   Optional(&TestPanel::debugObj, "Debug"), OnClick(&TestPanel::DoOnClickOK, "OK", "DoOnClickOK"))
HEMLINE_REGISTER_COMPONENT(TestPanel);

// Binds a click handler and no fields, so a failed load can come only from the handler's object:
// either Close is absent or it has nothing clickable on it.
class MissingHandlerPanel : public Component {
 public:
  void DoOnClickClose() {}
  HEMLINE_BINDINGS(MissingHandlerPanel)
};
HEMLINE_BIND_TABLE(MissingHandlerPanel, OnClick(&MissingHandlerPanel::DoOnClickClose, "Close", "DoOnClickClose"))
HEMLINE_REGISTER_COMPONENT(MissingHandlerPanel);

// Records its lifecycle calls into a shared log.
class LifecycleProbe : public Component {
 public:
  // Static because the layout loader creates the probes and a test has no chance to hand each one
  // a log. It points at a test's local vector, so the test sets it back to null at its end; while
  // null, calls are dropped.
  static inline std::vector<std::string>* log = nullptr;
  std::string tag;
  // Runs before Awake for a probe from a layout, which is why the async test sees "root:Awake". A
  // probe added with AddComponent gets no properties and logs Awake with an empty tag.
  void ReadProperties(PropertyReader& p) override { p.Get("tag", tag); }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void Log(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
};
// Makes the class name usable as "type" in a layout; an unregistered name fails the load with an
// unknown component type error.
HEMLINE_REGISTER_COMPONENT(LifecycleProbe);

namespace {

// Gives each test a temporary root folder whose "layouts" subfolder is where the engine looks up
// names: Write("Panel", ...) creates layouts/Panel.json, which LoadScene("Panel") then reads.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("hemline_layout_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "layouts");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    // A name may contain a folder, such as "Prefab/Item", and ofstream does not create missing
    // folders.
    std::filesystem::create_directories((dir_ / "layouts" / name).parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before an engine reads it. Writing the same name again replaces the text.
    std::ofstream(dir_ / "layouts" / (name + ".json")) << text;
  }
  EngineOptions Options() { return {dir_.string()}; }
  std::filesystem::path dir_;
};

// Uses the "objects" array form of a layout; the other tests write a single root object directly,
// and both forms load. OK carries the ClickArea that the path binding and the click handler both
// need.
const char* kPanel = R"({"objects": [{"name": "Panel", "rect": {"stretch": true},
  "components": [{"type": "TestPanel"}],
  "children": [{"name": "Body", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.5]},
                "children": [{"name": "OK", "rect": {"pos": [0, 0], "size": [200, 100]},
                              "components": [{"type": "ClickArea"}]}]}]}]})";

// LoadScene is synchronous: fields are bound and Awake has run when it returns, with no Step in
// between. Clicks, in contrast, wait in the input queue until Step.
TEST_F(LayoutTest, BindsFieldsAndClicksBeforeAwake) {
  Write("Panel", kPanel);
  Engine engine(Options());
  LayoutScene* scene = engine.LoadScene("Panel");
  ASSERT_NE(scene, nullptr) << engine.lastError();
  auto* panel = scene->GetRootGameObjects()[0]->GetComponent<TestPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->awakeSawBinding);
  EXPECT_EQ(panel->okButton->Path(), "Panel/Body/OK");
  EXPECT_EQ(panel->okArea, panel->okButton->GetComponent<ClickArea>());
  EXPECT_EQ(panel->debugObj, nullptr);

  // Body is the lower half of the canvas; OK is 200 x 100 at its centre.
  const Rect r = panel->okButton->rectTransform().WorldRect();
  // The expected numbers follow from a 720 x 1280 canvas. Anchors count upwards and WorldRect
  // downwards, so Body covers y 640 to 1280 with its centre at (360, 960); half of 200 x 100 taken
  // off gives (260, 910).
  EXPECT_FLOAT_EQ(r.x, 260);
  EXPECT_FLOAT_EQ(r.y, 910);
  EXPECT_FLOAT_EQ(r.w, 200);
  EXPECT_FLOAT_EQ(r.h, 100);

  engine.QueueInput(InputEvent::Down({360, 960}));
  // Two pixels across and one down from the press: a small slip of the finger still counts as a
  // click.
  engine.QueueInput(InputEvent::Up({362, 961}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(panel->clicks, 1);
  // Released elsewhere, or dragged beyond the threshold: no click.
  engine.QueueInput(InputEvent::Down({360, 960}));
  engine.QueueInput(InputEvent::Up({10, 10}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(panel->clicks, 1);
}

// Every broken layout must fail as a whole: a null scene, no entry in loadedScenes, and a message
// giving the file, the object path and the cause. A nameless object appears in the path as "?".
TEST_F(LayoutTest, BindingAndLayoutErrorsNameFileAndObjectPath) {
  struct Case {
    const char* what;
    const char* layout;
    const char* expected;  // substring of the error
  };
  const Case cases[] = {
      {"missing bound object",
       R"({"name": "Panel", "components": [{"type": "TestPanel"}], "children": [{"name": "Body"}]})",
       "layouts/Bad.json: Panel/OK: no such object (TestPanel)"},
      {"bound object lacks the component",
       R"({"name": "Panel", "components": [{"type": "TestPanel"}],
           "children": [{"name": "OK", "components": [{"type": "ClickArea"}]}, {"name": "Body", "children": [{"name": "OK"}]}]})",
       "layouts/Bad.json: Panel/Body/OK: has no component of the bound field's type (TestPanel)"},
      {"handler object missing", R"({"name": "Popup", "components": [{"type": "MissingHandlerPanel"}]})",
       "layouts/Bad.json: Popup/Close: no such object (MissingHandlerPanel.DoOnClickClose)"},
      {"handler object not clickable",
       R"({"name": "Popup", "components": [{"type": "MissingHandlerPanel"}], "children": [{"name": "Close"}]})",
       "layouts/Bad.json: Popup/Close: has no clickable component (MissingHandlerPanel.DoOnClickClose)"},
      {"unknown type", R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
       "layouts/Bad.json: A/B: unknown component type \"Nope\""},
      {"bad property", R"({"name": "A", "components": [{"type": "ClickArea", "interactable": 3}]})",
       "layouts/Bad.json: A: ClickArea: \"interactable\" must be true or false"},
      {"bad rect", R"({"name": "A", "rect": {"size": [1]}})", "layouts/Bad.json: A: rect \"size\" must be [x, y]"},
      {"nameless object", R"({"name": "A", "children": [{}]})", "layouts/Bad.json: A/?: object without a name"},
      {"broken JSON", R"({"name": )", "layouts/Bad.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("Bad", c.layout);
    // A fresh engine for each case, so the check for zero loaded scenes cannot be affected by the
    // case before it.
    Engine engine(Options());
    std::string error;
    EXPECT_EQ(engine.LoadScene("Bad", &error), nullptr);
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(engine.loadedScenes().size(), 0u);
  }
  Engine engine(Options());
  std::string error;
  EXPECT_EQ(engine.LoadScene("Missing", &error), nullptr);
  // Compared in full, unlike the substrings above: with no file to read there is no object path to
  // report.
  EXPECT_EQ(error, "layouts/Missing.json: no such layout");
}

// Follows one load through its frames: progress 0 when requested, 0.9 after a step with activation
// held, and still unfinished after another. Once activation is allowed, a single step creates the
// objects, runs Awake, OnEnable and Start, and calls the loaded handler.
TEST_F(LayoutTest, AsyncLoadHoldsActivationThenActivatesAndNotifies) {
  Write("Screen", R"({"name": "Root", "components": [{"type": "LifecycleProbe", "tag": "root"}]})");
  std::vector<std::string> log;
  LifecycleProbe::log = &log;
  Engine engine(Options());
  std::vector<std::string> loaded;
  engine.AddSceneLoadedHandler([&](LayoutScene& s, SceneLoadMode) { loaded.push_back(s.name()); });
  engine.Step(1 / 60.f);
  auto op = engine.LoadSceneAsync("Screen");
  // Has to be set before the next Step, or the load could activate in that frame and the held
  // state would not be seen.
  op->allowSceneActivation = false;
  EXPECT_EQ(op->progress, 0.f);
  engine.Step(1 / 60.f);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  engine.Step(1 / 60.f);
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(log.empty());
  // While activation is held, the scene's objects cannot be found and none of their lifecycle
  // calls have run.
  EXPECT_EQ(engine.FindActiveObject("Root"), nullptr);
  op->allowSceneActivation = true;
  engine.Step(1 / 60.f);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(loaded, std::vector<std::string>{"Screen"});
  EXPECT_EQ(log, (std::vector<std::string>{"root:Awake", "root:OnEnable", "root:Start"}));
  auto unload = engine.UnloadSceneAsync("Screen");
  engine.Step(1 / 60.f);
  EXPECT_TRUE(unload->isDone);
  EXPECT_EQ(engine.GetSceneByName("Screen"), nullptr);
  EXPECT_EQ(log.back(), "root:OnDestroy");
  // The log vector is local to this test, so the shared pointer must not outlast it.
  LifecycleProbe::log = nullptr;
}

// The copy is made from the live object, then its controller is bound again to the copy's own
// children. If the fields or the click handler still pointed into the original, the path check or
// the click counts would show it.
TEST_F(LayoutTest, InstantiateCopiesTemplateAndRebindsControllers) {
  Write("Panel", kPanel);
  Engine engine(Options());
  LayoutScene* scene = engine.LoadScene("Panel");
  ASSERT_NE(scene, nullptr);
  GameObject* original = scene->GetRootGameObjects()[0];
  original->FindChildObject("Body")->SetActive(false);
  GameObject* holder = GameObject::Create("Holder");
  // Stretched over the canvas so that the copy below it is laid out as the original was, and OK is
  // again centred at (360, 960).
  holder->rectTransform().SetStretch();
  GameObject* copy = GameObject::Instantiate(*original, holder);
  auto* panel = copy->GetComponent<TestPanel>();
  ASSERT_NE(panel, nullptr);
  // Binding reaches OK even though its parent Body was copied in the inactive state.
  EXPECT_EQ(panel->okButton->Path(), "Holder/Panel/Body/OK");
  EXPECT_FALSE(copy->FindChildObject("Body")->activeSelf());  // current state, not the file's
  copy->FindChildObject("Body")->SetActive(true);
  // The original's Body is still inactive, so the copy's button is the one that can take this
  // press.
  engine.QueueInput(InputEvent::Down({360, 960}));
  engine.QueueInput(InputEvent::Up({360, 960}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_EQ(original->GetComponent<TestPanel>()->clicks, 0);
}

// A node with "layout" pulls in another file, and its own name and rect replace those of the
// included root. The first item becomes "First" with width 50; the second gives neither and keeps
// "Item" and 80. The included children come along in any case.
TEST_F(LayoutTest, IncludedLayoutsTakeTheNodesNameAndRect) {
  Write("Prefab/Item", R"({"name": "Item", "rect": {"size": [80, 80]}, "children": [{"name": "Icon"}]})");
  Write("List", R"({"name": "List", "rect": {"stretch": true}, "children": [
      {"layout": "Prefab/Item", "name": "First", "rect": {"pos": [0, 100], "size": [50, 50]}},
      {"layout": "Prefab/Item"}]})");
  // Includes itself, so loading would not end without the depth limit, which turns the cycle into
  // an ordinary load error.
  Write("Loop", R"({"name": "Loop", "children": [{"layout": "Loop"}]})");
  Engine engine(Options());
  LayoutScene* scene = engine.LoadScene("List");
  ASSERT_NE(scene, nullptr) << engine.lastError();
  GameObject* list = scene->GetRootGameObjects()[0];
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(list->child(0)->name(), "First");
  EXPECT_EQ(list->child(0)->rectTransform().WorldRect().w, 50);
  EXPECT_NE(list->child(0)->Find("Icon"), nullptr);
  EXPECT_EQ(list->child(1)->name(), "Item");
  EXPECT_EQ(list->child(1)->rectTransform().WorldRect().w, 80);
  std::string error;
  EXPECT_EQ(engine.LoadScene("Loop", &error), nullptr);
  EXPECT_NE(error.find("nest too deeply"), std::string::npos) << error;
}

// All areas cover the same point, so the counts show which one is in front. Top wins first; with
// Top inactive, Under takes the tap; an overlay at order -1 changes nothing, and at order 10 it
// takes over. Back stays at 0 because its children lie above it.
TEST_F(LayoutTest, LaterSiblingsAndHigherSortOrderTakeTouchesFirst) {
  Engine engine(Options());
  GameObject* back = GameObject::Create("Back");
  back->rectTransform().SetStretch();
  auto* backArea = back->AddComponent<ClickArea>();
  GameObject* under = GameObject::Create("Under", back);
  under->rectTransform().SetStretch();
  auto* underArea = under->AddComponent<ClickArea>();
  GameObject* top = GameObject::Create("Top", back);
  top->rectTransform().SetStretch();
  auto* topArea = top->AddComponent<ClickArea>();
  // Press and release are queued together and handled in order within one Step, so each call is
  // one complete tap.
  auto tap = [&] {
    engine.QueueInput(InputEvent::Down({100, 100}));
    engine.QueueInput(InputEvent::Up({100, 100}));
    engine.Step(1 / 60.f);
  };
  tap();
  EXPECT_EQ(topArea->clickCount(), 1);
  top->SetActive(false);
  tap();
  EXPECT_EQ(underArea->clickCount(), 1);
  // A root created later but with a lower sort order sits below.
  GameObject* overlay = GameObject::Create("Overlay");
  overlay->rectTransform().SetStretch();
  auto* overlayArea = overlay->AddComponent<ClickArea>();
  overlay->SetSortOrder(-1);
  tap();
  EXPECT_EQ(underArea->clickCount(), 2);
  overlay->SetSortOrder(10);
  tap();
  EXPECT_EQ(overlayArea->clickCount(), 1);
  EXPECT_EQ(backArea->clickCount(), 0);
}

// Destroy hides an object from name lookup at once, but its callbacks wait for the next Step.
TEST_F(LayoutTest, DestructionIsDeferredToTheEndOfTheFrame) {
  std::vector<std::string> log;
  LifecycleProbe::log = &log;
  {
    // The inner scope ends the engine's life while the log pointer is still valid; the pointer is
    // cleared afterwards.
    Engine engine(Options());
    GameObject* a = GameObject::Create("A");
    a->AddComponent<LifecycleProbe>()->tag = "a";  // tag set after Awake: Awake logs ":Awake"
    GameObject* b = GameObject::Create("B", a);
    // Its tag stays empty, so this probe's entries begin with a bare colon.
    b->AddComponent<LifecycleProbe>();
    engine.Step(1 / 60.f);
    // Drops the Awake, OnEnable and Start entries, leaving the teardown calls to be compared.
    log.clear();
    GameObject::Destroy(b);
    GameObject::Destroy(a);  // parent and child in one frame: each destroyed once
    EXPECT_EQ(engine.FindObjectByName("A"), nullptr);
    EXPECT_TRUE(log.empty());
    engine.Step(1 / 60.f);
    // The child was destroyed first, yet the parent is reported first. OnDisable runs for the
    // whole tree before the first OnDestroy, so no object is torn down while another is still
    // enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", ":OnDisable", "a:OnDestroy", ":OnDestroy"}));
  }
  LifecycleProbe::log = nullptr;
}

}  // namespace
}  // namespace hemline

namespace hemline {
namespace {

// A text field in miniature: takes the focus when pressed and records what it gets.
struct FakeField : Component {
  std::string text, composition;
  bool focused = false;
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(PointerEvent&) override { engine().SetFocus(this); }
  // Committed text is appended, while a composition replaces the one before it, since an input
  // method resends the whole unfinished syllable.
  void OnTextInput(const std::string& t) override { text += t; }
  void OnTextComposition(const std::string& t, int) override { composition = t; }
  void OnFocusChanged(bool f) override { focused = f; }
};

// Takes drags but not clicks, like a scrolling list whose cells do the opposite. Deltas are logged
// as whole numbers to keep the expected strings exact.
struct DragProbe : Component {
  std::vector<std::string> log;
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesDrag() const override { return true; }
  void OnBeginDrag(PointerEvent&) override { log.push_back("begin"); }
  void OnDrag(PointerEvent& e) override { log.push_back("drag " + std::to_string(int(e.delta.y))); }
  void OnEndDrag(PointerEvent&) override { log.push_back("end"); }
  void OnScroll(PointerEvent& e) override { log.push_back("scroll " + std::to_string(int(e.delta.y))); }
};

// The queue keeps its order within a frame: the press gives the field the focus before the
// composition and text behind it are delivered, so one Step covers them all.
TEST(CoreInput, FocusTakesTextAndCompositionUntilAPressElsewhere) {
  Engine engine({});
  std::vector<bool> wanted;
  engine.onTextInputWanted = [&](bool w) { wanted.push_back(w); };
  GameObject* o = GameObject::Create("Field");
  // Centred by default, the field spans x 210 to 510 and y 600 to 680, so the press at (360, 640)
  // hits it and the one at (10, 10) misses.
  o->rectTransform().sizeDelta = {300, 80};
  auto* field = o->AddComponent<FakeField>();
  engine.QueueInput(InputEvent::Text("lost"));  // nobody focused: dropped
  engine.QueueInput(InputEvent::Down({360, 640}));
  engine.QueueInput(InputEvent::Up({360, 640}));
  engine.QueueInput(InputEvent::Composition("하", 1));
  engine.QueueInput(InputEvent::Composition("한", 1));
  engine.QueueInput(InputEvent::Text("한"));
  engine.Step(1 / 60.f);
  EXPECT_TRUE(field->focused);
  EXPECT_EQ(field->composition, "한");
  EXPECT_EQ(field->text, "한");
  engine.QueueInput(InputEvent::Down({10, 10}));
  engine.QueueInput(InputEvent::Up({10, 10}));
  engine.QueueInput(InputEvent::Text("x"));
  engine.Step(1 / 60.f);
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(field->text, "한");
  // One notice when the focus is gained and one when it is lost; the platform side can show or
  // hide its keyboard on these.
  EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
}

TEST(CoreInput, DragStartsPastTheThresholdAndCancelsTheClick) {
  Engine engine({});
  GameObject* list = GameObject::Create("List");
  list->rectTransform().SetStretch();
  auto* drag = list->AddComponent<DragProbe>();
  GameObject* cell = GameObject::Create("Cell", list);
  // Spans y 540 to 740, so the release at 690 is still inside the cell. The click is therefore
  // lost to the drag and not to a release elsewhere.
  cell->rectTransform().sizeDelta = {400, 200};
  auto* click = cell->AddComponent<ClickArea>();
  engine.QueueInput(InputEvent::Down({360, 640}));
  engine.QueueInput(InputEvent::Move({360, 645}));  // below the threshold
  engine.QueueInput(InputEvent::Move({360, 670}));
  engine.QueueInput(InputEvent::Move({360, 690}));
  engine.QueueInput(InputEvent::Up({360, 690}));
  engine.Step(1 / 60.f);
  // Each delta is measured from the previous pointer position, not from the press: 670 - 645 = 25,
  // then 690 - 670 = 20. The 5 pixels moved below the threshold are not reported. The list gets
  // the drag because the cell's ClickArea does not take one.
  EXPECT_EQ(drag->log, (std::vector<std::string>{"begin", "drag 25", "drag 20", "end"}));
  EXPECT_EQ(click->clickCount(), 0);
  EXPECT_EQ(engine.input().touchCount(), 1);
  // A finished touch can still be read after the Step that ended it, with its phase as Ended.
  EXPECT_EQ(engine.input().GetTouch(0).phase, TouchPhase::Ended);
  // The wheel over a cell reaches the list that scrolls.
  drag->log.clear();
  engine.QueueInput(InputEvent::Wheel({360, 640}, {0, 60}));
  engine.Step(1 / 60.f);
  EXPECT_EQ(drag->log, std::vector<std::string>{"scroll 60"});
  EXPECT_EQ(click->clickCount(), 0);
}

}  // namespace
}  // namespace hemline
