// The content area on screens of every shape, scenes and their events, alerts, addresses.
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/alerts.h"
#include "engine/app.h"
#include "engine/headless/script.h"
#include "engine/scene.h"
#include "engine/services.h"

using namespace engine;

TEST(Screen, LetterboxScaleAndScreenOrigin) {
  struct Case {
    int w, h;
    float scale, originX, originY;
    bool dense;
  };
  // The scale is the smaller of width / 480 and height / 320, and the spare room is halved between
  // two sides. For 1136x640 the scale is 2, 176 pixels are spare, 88 a side, so the left edge lies
  // at -44 content units. For 1024x768 the width decides and the spare room is above and below, 20
  // units each. A screen is dense from a scale of 1.3: 1.25 is not yet.
  const Case cases[] = {
      {480, 320, 1, 0, 0, false},         {960, 640, 2, 0, 0, true},
      {1136, 640, 2, -44, 0, true},       {1920, 1080, 3.375f, -44.4444f, 0, true},
      {1024, 768, 2.1333f, 0, -20, true}, {600, 400, 1.25f, 0, 0, false},
      {624, 416, 1.3f, 0, 0, true},
  };
  for (const auto& c : cases) {
    Screen s;
    s.pixelWidth = c.w;
    s.pixelHeight = c.h;
    EXPECT_NEAR(s.scale(), c.scale, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(s.originX(), c.originX, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(s.originY(), c.originY, 1e-3) << c.w << "x" << c.h;
    EXPECT_EQ(s.dense(), c.dense) << c.w << "x" << c.h;
    // The screen's top left pixel, put into content units, must be the origin itself, negative
    // wherever there is a border.
    float x, y;
    s.toContent(0, 0, x, y);
    EXPECT_NEAR(x, c.originX, 1e-3);
    EXPECT_NEAR(y, c.originY, 1e-3);
  }
}

namespace {

// Writes each event under its scene's name into one shared log, so the order between two scenes
// can be checked. The log is held by reference and has to outlive the scenes.
struct Logged : Scene {
  Logged(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void create() override { log.push_back(name + " create"); }
  void showBefore() override { log.push_back(name + " show before"); }
  void showAfter() override { log.push_back(name + " show after"); }
  void hideBefore() override { log.push_back(name + " hide before"); }
  void hideAfter() override { log.push_back(name + " hide after"); }
  void destroy() override { log.push_back(name + " destroy"); }
  std::string name;
  std::vector<std::string>& log;
};

}  // namespace

// A folder's pictures under the game's names: each file once, whichever variants it has, in name
// order; anything not a picture, and a missing folder, give nothing.
TEST(Assets, PicturesInAFolder) {
  const auto root = std::filesystem::temp_directory_path() / "quillmarsh-assets-listing";
  // Files left by a run that was broken off would show up in the listing, so the folder is cleared
  // first.
  std::filesystem::remove_all(root);
  // The inner folder is there to show that a directory is not listed as a picture.
  std::filesystem::create_directories(root / "room" / "deeper");
  for (const char* name : {"b.png", "b@2x.png", "a@2x.jpg", "a.jpg", "c.png", "notes.txt"})
    std::ofstream(root / "room" / name) << "x";
  // The names listed are the same on both kinds of screen; only the file behind a name changes.
  for (bool dense : {false, true}) {
    const engine::Assets assets(root, dense);
    // The two files of a and the two of b each give one plain name, and notes.txt gives none.
    EXPECT_EQ(
        assets.picturesIn("assets/room"),
        (std::vector<std::string>{"assets/room/a.jpg", "assets/room/b.png", "assets/room/c.png"}));
    // A slash at the end of the folder name makes no difference.
    EXPECT_EQ(assets.picturesIn("assets/room/"), assets.picturesIn("assets/room"));
    EXPECT_TRUE(assets.picturesIn("assets/nowhere").empty());
    // The file a picture is read from, or none.
    EXPECT_EQ(assets.findPicture("assets/room/b.png"),
              (root / "room" / (dense ? "b@2x.png" : "b.png")).string());
    // There is no @2x file for c, so a dense screen falls back to the plain one.
    EXPECT_EQ(assets.findPicture("assets/room/c.png"), (root / "room" / "c.png").string());
    EXPECT_EQ(assets.findPicture("assets/room/d.png"), "");
  }
  std::filesystem::remove_all(root);
}

// In a change the old scene hears "hide before", then the new one is created if need be and hears
// "show before". Only then does the old one hear "hide after", and the name is announced before
// "show after". The callback given to the manager writes the "scene" lines, which fixes its place
// among the events.
TEST(Scenes, EventsRunInTheOrderOfAChange) {
  std::vector<std::string> log;
  SceneRegistry registry;
  for (const char* n : {"a", "b"})
    registry.add(n, [n, &log] { return std::make_unique<Logged>(n, log); });
  Group layer;
  SceneManager scenes(registry, layer, [&](const std::string& n) { log.push_back("scene " + n); });
  scenes.gotoScene("a");
  scenes.gotoScene("b");
  scenes.gotoScene("a");
  EXPECT_EQ(log, (std::vector<std::string>{
                     "a create", "a show before", "scene a", "a show after", "a hide before",
                     "b create", "b show before", "a hide after", "scene b", "b show after",
                     // a still exists: it is shown again, not created again
                     "b hide before", "a show before", "b hide after", "scene a", "a show after"}));
  log.clear();
  // Destroys b, which was kept after it was hidden, and leaves the current scene alone.
  scenes.removeHidden();
  EXPECT_EQ(log, (std::vector<std::string>{"b destroy"}));
  EXPECT_FALSE(scenes.exists("b"));
  EXPECT_EQ(scenes.current(), "a");
  // A name that was not registered is an error for the caller, not a change to nothing.
  EXPECT_THROW(scenes.gotoScene("nowhere"), std::runtime_error);
}

TEST(Scenes, OnlyTheCurrentSceneIsVisible) {
  std::vector<std::string> log;
  SceneRegistry registry;
  for (const char* n : {"a", "b"})
    registry.add(n, [n, &log] { return std::make_unique<Logged>(n, log); });
  Group layer;
  // The announcing callback may be left empty.
  SceneManager scenes(registry, layer, {});
  scenes.gotoScene("a");
  // The pointer stays good after the next change because a scene that is left is hidden, not
  // destroyed, until removeHidden().
  Scene* a = scenes.currentScene();
  scenes.gotoScene("b");
  EXPECT_FALSE(a->view().visible);
  EXPECT_TRUE(scenes.currentScene()->view().visible);
}

namespace {

// Stands in for the system: addresses are noted down and an exit only sets a flag, so a test opens
// nothing and does not end the process.
struct Services_ : ::testing::Test {
  struct Recorder : Platform {
    void openAddress(const std::string& a) override { opened.push_back(a); }
    void exitApp() override { exited = true; }
    std::vector<std::string> opened;
    bool exited = false;
  } platform;
  Trace trace;
};

}  // namespace

// The marks that build the address stay as they are, while the same marks inside a field are
// encoded: the & of the body becomes %26 and cannot start a new field. A space is %20, not a plus
// sign, and ü is encoded as its two UTF-8 bytes, C3 and BC.
TEST_F(Services_, PopUpsAreAddressesWithEveryFieldPercentEncoded) {
  Services s(platform, trace, "Linux");
  s.newMail("Game Recommendation", " - https://a.b/c?id=x&y=1 - ü");
  s.newSms("a b&c");
  EXPECT_EQ(platform.opened[0],
            "mailto:?subject=Game%20Recommendation&body=%20-%20https%3A%2F%2Fa.b%2Fc%3Fid%3Dx%26y%"
            "3D1%20-%20%C3%BC");
  EXPECT_EQ(platform.opened[1], "sms:?body=a%20b%26c");
}

// The first argument serves iPhone OS, the second the other two. Linux has no store application to
// call, so it gets a web address.
TEST_F(Services_, TheStorePageFollowsThePlatform) {
  EXPECT_EQ(Services(platform, trace, "iPhone OS").storePage("123", "com.x"),
            "itms-apps://itunes.apple.com/app/id123");
  EXPECT_EQ(Services(platform, trace, "Android").storePage("123", "com.x"),
            "market://details?id=com.x");
  EXPECT_EQ(Services(platform, trace, "Linux").storePage("123", "com.x"),
            "https://play.google.com/store/apps/details?id=com.x");
}

namespace {

// An alert layer under the root with an input on the same root, as the dialog must both draw and
// take touches. The alerts are built from the layer, the input and the trace, so these are
// declared before them.
struct AlertsTest : ::testing::Test {
  GroupPtr root = std::make_shared<Group>();
  GroupPtr layer = std::make_shared<Group>();
  Input input{root};
  Trace trace;
  Alerts alerts{layer, input, trace, 480, 320};
  std::vector<std::string> answers;
  AlertsTest() { root->insert(layer); }
  // Notes each answer as the title and a number: buttons count from 1, and 0 means the alert was
  // dismissed. The title is copied into the callback, which may run after a long wait in the
  // queue.
  void ask(const std::string& title, std::vector<std::string> buttons) {
    alerts.show({title, "message", std::move(buttons),
                 [this, title](int b) { answers.push_back(title + " " + std::to_string(b)); }});
  }
};

}  // namespace

// A label the open alert does not have is refused and leaves it open. Pressing "No", the second
// button, answers "first 2" and brings up the waiting alert at once; dismissing that one answers
// 0. With nothing open, dismiss() returns false and no callback runs.
TEST_F(AlertsTest, AnAlertAskedForWhileAnotherIsOpenWaitsItsTurn) {
  ask("first", {"Yes", "No"});
  ask("second", {"OK"});
  ASSERT_TRUE(alerts.isOpen());
  EXPECT_EQ(alerts.current()->title, "first");
  EXPECT_FALSE(alerts.pressLabel("Maybe"));
  EXPECT_TRUE(alerts.pressLabel("No"));
  EXPECT_EQ(alerts.current()->title, "second");
  EXPECT_TRUE(alerts.dismiss());
  EXPECT_FALSE(alerts.isOpen());
  EXPECT_FALSE(alerts.dismiss());
  EXPECT_EQ(answers, (std::vector<std::string>{"first 2", "second 0"}));
}

TEST_F(AlertsTest, TouchesReachOnlyTheDialogAndItsButtonsAnswer) {
  int behind = 0;
  // Centred at 240, 160 the view fills the whole content area, so any touch the dialog let through
  // would be counted.
  auto view = std::make_shared<Rect>(480, 320);
  view->x = 240;
  view->y = 160;
  view->onTouch = [&](const Touch&) {
    ++behind;
    return true;
  };
  root->insert(view);
  // The fixture put the layer in first, so the view now lies over it; inserting it again brings it
  // back to the top.
  root->insert(layer);  // the alert layer on top
  ask("Main Menu", {"No, Thanks", "Yes"});
  // Far from the dialog, over the view: swallowed by the dialog's veil.
  input.touch(Phase::Began, 10, 10);
  input.touch(Phase::Ended, 10, 10);
  EXPECT_EQ(behind, 0);
  EXPECT_TRUE(alerts.isOpen());
  // The second button, found where the dialog drew it.
  auto button = std::find_if(layer->children().begin(), layer->children().end(),
                             [](const ObjectPtr& o) { return o->name == "Yes"; });
  // Stops the test here, since the next lines read through the iterator and the end has nothing to
  // read.
  ASSERT_NE(button, layer->children().end());
  input.touch(Phase::Began, (*button)->x, (*button)->y);
  // The position is read before the call. The touch closes the dialog, after which the iterator
  // must not be used again.
  input.touch(Phase::Ended, (*button)->x, (*button)->y);
  EXPECT_EQ(answers, (std::vector<std::string>{"Main Menu 2"}));
  input.touch(Phase::Began, 10, 10);
  EXPECT_EQ(behind, 1) << "closed: touches reach the scene again";
}

// Each alert goes with the scene that asked for it: open or waiting, it closes unanswered when
// that scene is left, while the alerts of the scene shown stay. A scene coming on screen owns the
// alerts it asks for before it is announced.
TEST_F(AlertsTest, AlertsGoWithTheSceneThatAskedForThem) {
  // Runs the given function in showBefore(), the earliest moment at which a scene coming on screen
  // asks for an alert here; with none it does nothing.
  struct Asking : Scene {
    explicit Asking(std::function<void()> ask) : ask(std::move(ask)) {}
    void showBefore() override {
      if (ask) ask();
    }
    std::function<void()> ask;
  };
  SceneRegistry registry;
  for (const char* n : {"a", "b"})
    registry.add(n, [] { return std::make_unique<Asking>(nullptr); });
  registry.add("c", [this] { return std::make_unique<Asking>([this] { ask("c1", {"OK"}); }); });
  Group sceneLayer;
  SceneManager scenes(registry, sceneLayer, {});
  // Has to come before the first change of scene, so that the alerts know which scene is asking.
  alerts.followScenes(scenes);

  scenes.gotoScene("a");
  ask("a1", {"OK"});
  ask("a2", {"OK"});
  // Leaves a with one alert open and one waiting. Both go, the dialog's objects leave the layer
  // and the input is no longer modal; otherwise b would be on screen but out of reach.
  scenes.gotoScene("b");
  EXPECT_FALSE(alerts.isOpen());
  EXPECT_FALSE(input.modal());
  EXPECT_TRUE(layer->children().empty());

  ask("b1", {"OK"});
  scenes.gotoScene("b");  // not a change: b's alert stays
  ASSERT_TRUE(alerts.isOpen());
  EXPECT_EQ(alerts.currentScene(), "b");
  ask("b2", {"OK"});
  // At this point b1 is open and b2 waits. c asks for c1 while b is still being left, so clearing
  // everything at the change would lose it. Only b's two are dropped, and c1 then opens.
  scenes.gotoScene("c");
  ASSERT_TRUE(alerts.isOpen());
  EXPECT_EQ(alerts.current()->title, "c1");
  EXPECT_EQ(alerts.currentScene(), "c");
  EXPECT_TRUE(input.modal());
  EXPECT_TRUE(answers.empty()) << "answers of a left scene never run";
  EXPECT_TRUE(alerts.dismiss());
  EXPECT_FALSE(alerts.isOpen()) << "nothing of b was left waiting";
  // The single answer is the dismissal of c1; the four alerts of a and b left no trace.
  EXPECT_EQ(answers, (std::vector<std::string>{"c1 0"}));
}

TEST(Script, LinesAndTheirErrors) {
  using K = headless::Command::Kind;
  // A script line, whether it yields a command, and how its error begins.
  struct Case {
    const char* line;
    bool command;
    const char* error;  // the start of the error, "" for none
  };
  // Blank lines and comments are neither commands nor errors. Coordinates may be fractions or
  // negative, but must be finite: 1e999 overflows and nan is refused by name. Waits and wheel
  // steps are whole numbers, a wait is not negative, and 5000 steps are too many. Words left over
  // after a complete command are an error too.
  const Case cases[] = {
      {"", false, ""},
      {"   # a comment", false, ""},
      {"tap 240 150", true, ""},
      {"tap 12.5 -3", true, ""},
      {"press 1 2", true, ""},
      {"release 1 2", true, ""},
      {"wait 600", true, ""},
      {"key back", true, ""},
      {"key escape", true, ""},
      {"wheel 200 70 -3", true, ""},
      {"answer No, Thanks", true, ""},
      {"dismiss", true, ""},
      {"shot a.png", true, ""},
      {"dump", true, ""},
      {"tap 240", false, "tap wants two numbers"},
      {"tap x 3", false, "bad number"},
      {"tap 1e999 3", false, "bad number"},
      {"tap nan 3", false, "bad number"},
      {"wheel 200 70", false, "wheel wants"},
      {"wheel 200 70 1.5", false, "wheel wants"},
      {"wheel 200 70 5000", false, "wheel wants"},
      {"wheel x 70 1", false, "bad number"},
      {"wait -5", false, "wait wants"},
      {"wait 1.5", false, "wait wants"},
      {"wait", false, "wait wants"},
      {"answer", false, "answer wants"},
      {"dump now", false, "dump takes no"},
      {"jump 1 2", false, "unknown command"},
  };
  for (const auto& c : cases) {
    const auto l = headless::parseLine(c.line, 7);
    EXPECT_EQ(l.command.has_value(), c.command) << c.line;
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the message and leaves its details free.
    EXPECT_EQ(l.error.rfind(c.error, 0), 0u) << c.line << " -> " << l.error;
  }
  // Spaces around the label are dropped, while the comma and the space within it stay, as the
  // label has to match a button's exactly.
  const auto answer = headless::parseLine("answer  No, Thanks ", 1);
  EXPECT_EQ(answer.command->kind, K::Answer);
  EXPECT_EQ(answer.command->text, "No, Thanks");
  const auto tap = headless::parseLine("tap 12.5 -3", 1);
  EXPECT_FLOAT_EQ(tap.command->x, 12.5f);
  EXPECT_FLOAT_EQ(tap.command->y, -3);
  const auto wheel = headless::parseLine("wheel 200 70.5 -3", 1);
  EXPECT_EQ(wheel.command->steps, -3);
  EXPECT_FLOAT_EQ(wheel.command->y, 70.5f);
  // Each command written back as a line reads as the same command.
  for (const char* text : {"tap 12.5 -3", "wheel 200 70.5 -3", "key escape", "answer Yes, sure"}) {
    // The result is compared with the text itself, so the samples are spelled the way scriptLine()
    // spells them: single spaces and no needless zeros.
    const auto parsed = headless::parseLine(text, 1);
    EXPECT_EQ(headless::scriptLine(*parsed.command), text);
  }
  const auto lines = headless::parseScript("dump\n\n# x\nwait 5\n");
  // The blank line and the comment count as lines, and the last line break does not start a fifth.
  // The wait is therefore number 4, counted from 1, the place where an editor shows it. A shorter
  // result stops the test before lines[3] is read.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].number, 4);
}

// --record is for a window, where a player plays; --screen marks that the size was asked for.
TEST(Options, RecordNeedsAWindowAndScreenIsMarkedAsGiven) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    bool screenGiven;
  };
  // Recording alone and with a screen size is accepted; without a file name, or beside --headless
  // or --check-assets, it is refused.
  const Case cases[] = {
      {{"--record", "bug.txt"}, true, false},
      {{"--record", "bug.txt", "--screen", "1280x800"}, true, true},
      {{"--record"}, false, false},
      {{"--headless", "--script", "a.txt", "--record", "bug.txt"}, false, false},
      {{"--check-assets", "--record", "bug.txt"}, false, false},
  };
  for (const auto& c : cases) {
    // The first word is the program's own name, as in a real command line. The others point into
    // the strings of the case, which live until the loop ends.
    std::vector<char*> argv = {const_cast<char*>("quillmarsh")};
    for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    std::string error;
    const auto o = engine::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
    EXPECT_EQ(o.has_value(), c.ok) << c.args.size() << " " << error;
    // Options exist only for an accepted line; a refused one must say why instead.
    if (o) {
      EXPECT_EQ(o->screenGiven, c.screenGiven);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

// A path longer than a line is broken after its slashes, so the whole of it lies within the
// panel; the pieces read back as the path.
TEST_F(AlertsTest, ALongPathInAMessageIsBrokenWithinThePanel) {
  const std::string path =
      "/home/player/.local/share/quillmarsh/build/assets/walkthrough/level1.html";
  // The words before the path share its paragraph, so the path may begin in the middle of a line.
  // The alert has no callback, and the test leaves it open.
  alerts.show({"Walkthrough", "You can open it by hand: " + path, {"OK"}, {}});
  std::string joined;
  bool inPath = false;
  // The message lines are taken in the order they were put on the layer, which is what lets the
  // pieces be joined again.
  for (const auto& o : layer->children()) {
    auto* t = dynamic_cast<Text*>(o.get());
    // Keeps the texts of size 14 apart from the button's label; everything else on the layer is
    // passed over.
    if (!t || t->size != 14 || t->text == "OK") continue;
    // No line may be wider than 264 units.
    EXPECT_LE(t->extent().width, 300 - 36) << t->text;
    if (t->text.find('/') != std::string::npos) inPath = true;
    // The first line with a slash gives only what follows from that slash on: "by hand: /home/"
    // would add "/home/". Later lines are added whole, including a last one such as "level1.html"
    // that has no slash of its own, because inPath stays set.
    if (inPath)
      joined += t->text.substr(t->text.find('/') == 0 || !joined.empty() ? 0 : t->text.find('/'));
  }
  EXPECT_EQ(joined, path);
}

// The sharpest baked file the screen needs: "@3x" from 2.5 device pixels per content unit, "@2x"
// from 1.3, each only where it exists; the game still knows the picture by its plain name.
TEST(AssetsTest, TheSharpestBakedPictureTheScreenNeeds) {
  const auto dir = std::filesystem::temp_directory_path() / "quillmarsh-assets-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "level2");
  for (const char* f :
       {"level2/note.png", "level2/note@2x.png", "level2/note@3x.png", "icon.png", "icon@2x.png"})
    std::ofstream(dir / f) << "x";
  // A screen size, the name the game uses, and the file expected to be read for it.
  struct Case {
    int w, h;
    const char* file;
    const char* read;
  };
  // The scale again comes from the tighter side. 1136x768 gives 2.37 by its width and stays with
  // @2x; 1280x800 gives exactly 2.5 by its height and already takes @3x. The icon has no @3x file,
  // so the search steps down to @2x.
  const Case cases[] = {
      {480, 320, "assets/level2/note.png", "level2/note.png"},
      {960, 640, "assets/level2/note.png", "level2/note@2x.png"},
      {1136, 768, "assets/level2/note.png", "level2/note@2x.png"},  // 2.37
      {1280, 800, "assets/level2/note.png", "level2/note@3x.png"},  // 2.5
      {1920, 1080, "assets/level2/note.png", "level2/note@3x.png"},
      {1920, 1080, "assets/icon.png", "icon@2x.png"},  // no @3x baked: the @2x one
  };
  for (const auto& c : cases) {
    Screen s;
    s.pixelWidth = c.w;
    s.pixelHeight = c.h;
    // The assets are not told the screen's size, only its two answers, so the limits of 1.3 and
    // 2.5 are decided in Screen.
    Assets assets(dir, s.dense(), s.veryDense());
    EXPECT_EQ(assets.picturePath(c.file), (dir / c.read).string()) << c.w << "x" << c.h;
  }
  std::filesystem::remove_all(dir);
}

// The explorer's options: a level and a bound that are whole numbers, and no script beside it.
TEST(Options, TheExplorersOptions) {
  // The words after the program's name, and whether they are accepted together.
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  // The level counts from 1, so 0 and -2 are refused like a word that is no number, and a bound of
  // 0 is refused as well. A script or an asset check is another way to run and cannot be combined
  // with exploring.
  const Case cases[] = {
      {{"--explore", "3", "--bound", "50", "--scripts", "d", "--known", "k"}, true},
      {{"--explore", "0"}, false},
      {{"--explore", "x"}, false},
      {{"--explore", "-2"}, false},
      {{"--explore", "2", "--script", "s.txt"}, false},
      {{"--explore", "2", "--check-assets"}, false},
      {{"--explore", "2", "--bound", "0"}, false},
  };
  for (const auto& c : cases) {
    // The list is filled completely before any pointer into it is taken, as a later insertion
    // could move the strings and leave argv pointing at freed memory.
    std::vector<std::string> words = {"quillmarsh"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    std::string error;
    const auto o = engine::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
    // Each case has at least two words after the program's name, so both can be read for the
    // message.
    EXPECT_EQ(o.has_value(), c.ok) << words[1] << " " << words[2] << ": " << error;
    // The values are those of the one accepted case; a second accepted case would need its own.
    // Headless comes with --explore, as the line does not ask for it.
    if (o && c.ok) {
      EXPECT_EQ(o->explore, 3);
      EXPECT_TRUE(o->headless);
      EXPECT_EQ(o->exploreBound, 50u);
      EXPECT_EQ(o->scriptsDir, "d");
      EXPECT_EQ(o->knownFindings, "k");
    }
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
    }
  }
}

// A scene manager replaced by another (a test installing its own scenes) takes its scenes' groups
// off the layer, so that no handler of a discarded scene is left to be touched.
TEST(Scenes, AManagerTakesItsScenesOffTheLayerWhenItGoes) {
  // The layer and the registry are declared outside the inner block so that they outlive the
  // manager.
  Group layer;
  SceneRegistry registry;
  registry.add("a", [] { return std::make_unique<Scene>(); });
  {
    // Gone at the end of this block: the manager's destructor alone must empty the layer, with no
    // call to removeHidden(), which would keep the current scene.
    SceneManager manager(registry, layer, {});
    manager.gotoScene("a");
    EXPECT_EQ(layer.children().size(), 1u);
  }
  EXPECT_TRUE(layer.children().empty());
}
