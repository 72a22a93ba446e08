// The settings record and its file: defaults, key-by-key reading, unknown keys, bad files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/gamesettings.h"

using nlohmann::json;
using shell::GameSettings;
using shell::SettingsFile;

namespace {

// A folder of its own for one test, deleted with the object. Declare it before whatever uses the
// folder, so that it is destroyed last. Two alive at once in the same test would share one path,
// and the second would wipe the first.
class TempDir {
 public:
  TempDir() {
    // The name is built from the running test's name, and current_test_info() is null outside a
    // test, so a TempDir can only be made inside a test body.
    path_ =
        std::filesystem::temp_directory_path() /
        ("quillmarsh-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run may have left under the same name, so the test starts from an
    // empty folder.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& text) const {
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next line runs. Binary mode keeps the bytes exactly as given.
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as no text rather than as an error; a json::parse of the
  // result then throws and fails the test.
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path path_;
};

// The settings file of a folder, as the game keeps it.
struct SettingsIn {
  explicit SettingsIn(const std::filesystem::path& folder) : store(folder), file(store, trace) {}
  // Members are built in the order they are declared, and `file` is built from `store` and
  // `trace`, so both must stay above it.
  engine::Store store;
  engine::Trace trace;
  SettingsFile file;
};

// The first-launch record written out by hand, apart from GameSettings::defaults(), so that a
// changed default shows up as a difference. Levels 1, 9 and 10 start open. Callers get their own
// copy and may alter it.
json defaultsJson() {
  return json::parse(R"({"soundOn": true, "latesthighlight": "Quillmarsh : Find the way out",
    "ratedUsOnAppStore": "No", "ratedUsCount": 0,
    "levelData": [{"open": true}, {"open": false}, {"open": false}, {"open": false},
                  {"open": false}, {"open": false}, {"open": false}, {"open": false},
                  {"open": true}, {"open": true}]})");
}

TEST(Settings, DefaultsAreTheFirstLaunchRecord) {
  EXPECT_EQ(GameSettings::defaults().toJson(), defaultsJson());
}

TEST(Settings, ReadsBackWhatItWrites) {
  GameSettings s = GameSettings::defaults();
  // The values set here differ from the defaults, so a field that fromJson passed over would come
  // back as its default and break the comparison.
  s.soundOn = false;
  s.levelData[3].open = true;
  s.ratedUsOnAppStore = "Never";
  s.ratedUsCount = 4;
  EXPECT_EQ(GameSettings::fromJson(s.toJson()).toJson(), s.toJson());
}

TEST(Settings, UnknownKeysAreKeptAtTheTopAndInLevelRecords) {
  json stored = defaultsJson();
  stored["cloudId"] = {{"nested", {1, 2, 3}}};
  stored["levelData"][4]["stars"] = 3;
  const json out = GameSettings::fromJson(stored).toJson();
  EXPECT_EQ(out["cloudId"], stored["cloudId"]);
  // The whole level record is compared: the unknown key stays beside `open`, and nothing else is
  // added.
  EXPECT_EQ(out["levelData"][4], json({{"open", false}, {"stars", 3}}));
}

// Each row: a key set to something of the wrong kind, and what the record then holds for it.
TEST(Settings, KeysOfTheWrongTypeReadAsTheirDefaults) {
  struct Case {
    const char* key;
    json value;
  };
  // "maybe" is a string, as the key wants, but not an answer the record accepts, so it too falls
  // back to "No". A levelData that is not an array gives all ten default records.
  const Case cases[] = {
      {"soundOn", "yes"},
      {"soundOn", 1},
      {"levelData", 5},
      {"levelData", "all"},
      {"latesthighlight", 7},
      {"ratedUsOnAppStore", "maybe"},
      {"ratedUsOnAppStore", true},
      {"ratedUsCount", -3},
      {"ratedUsCount", "7"},
      {"ratedUsCount", 2.5},
      {"ratedUsCount", nullptr},
  };
  for (const auto& c : cases) {
    json stored = defaultsJson();
    stored["soundOn"] = false;  // a real value elsewhere must survive the bad key
    stored[c.key] = c.value;
    const json out = GameSettings::fromJson(stored).toJson();
    json want = defaultsJson();
    want["soundOn"] = false;
    // In the soundOn rows the bad value has overwritten the false set above, so the default, true,
    // is expected. Wrapping the key in std::string compares the text and not the pointers.
    if (std::string(c.key) == "soundOn") want["soundOn"] = true;
    EXPECT_EQ(out, want) << c.key << " = " << c.value.dump();
  }
}

// The visit count as any JSON writer may put it: every whole number of 0 or more is that count,
// held to the largest one kept; anything else is the default. It is always written back whole.
TEST(Settings, RatedUsCountIsAnyWholeNumberHeldToItsRange) {
  const int most = shell::kMaxRatedUsCount;
  struct Case {
    const char* text;
    int count;
  };
  // The large values step just past int (2147483648), signed 64-bit (9223372036854775808) and
  // unsigned 64-bit (18446744073709551616). A count narrowed to int before it is held to the range
  // could wrap round or turn negative.
  const Case cases[] = {
      {"6", 6},
      {"6.0", 6},
      {"6e0", 6},
      {"0.6e1", 6},
      {"0", 0},
      {"-0.0", 0},
      {"999999.0", 999999},
      {"1000000", most},
      {"2147483647", most},
      {"2147483648", most},
      {"9223372036854775808", most},
      {"18446744073709551616", most},
      {"1e300", most},
      {"-3", 0},
      {"-1e300", 0},
      {"2.5", 0},
      {"6.000001", 0},
      {"\"7\"", 0},
      {"true", 0},
      {"null", 0},
      {"[6]", 0},
  };
  for (const auto& c : cases) {
    json stored = defaultsJson();
    // Parsing the text keeps the kind of number the file would hold: "6" becomes an integer, "6.0"
    // and "6e0" become floating-point values.
    stored["ratedUsCount"] = json::parse(c.text);
    const json out = GameSettings::fromJson(stored).toJson();
    EXPECT_EQ(out["ratedUsCount"], c.count) << c.text;
    // The JSON library finds 6 and 6.0 equal, so the comparison above would let a floating-point
    // count pass; the type has to be checked as well.
    EXPECT_TRUE(out["ratedUsCount"].is_number_integer()) << c.text;
    // The comma ends the number, so 6 cannot match the start of 60 or 6.0. It is there because the
    // library writes keys in alphabetical order and ratedUsOnAppStore follows.
    EXPECT_NE(out.dump().find("\"ratedUsCount\":" + std::to_string(c.count) + ","),
              std::string::npos)
        << c.text << " is written as a whole number: " << out.dump();
  }
}

TEST(Settings, MissingKeysReadAsTheirDefaults) {
  const json out = GameSettings::fromJson(json::parse(R"({"soundOn": false})")).toJson();
  json want = defaultsJson();
  want["soundOn"] = false;
  EXPECT_EQ(out, want);
}

TEST(Settings, LevelRecordsAreReadOneByOne) {
  json stored = defaultsJson();
  // Six records for ten levels, three of them unusable: null, an `open` that is a number, and a
  // bare 7.
  stored["levelData"] = json::parse(R"([{"open": true}, {"open": true}, null, {"open": 1},
                                        7, {"open": true}])");
  const auto s = GameSettings::fromJson(stored);
  ASSERT_EQ(s.levelData.size(), 10u);
  // Levels 1, 2 and 6 take their stored true. Levels 3 to 5 are unusable and fall back to closed.
  // Levels 7 to 10 are missing and take their defaults, which are open for 9 and 10.
  const bool want[10] = {true, true, false, false, false, true, false, false, true, true};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.levelData[i].open, want[i]) << "level " << i + 1;
  EXPECT_EQ(s.toJson()["levelData"].size(), 10u);
}

TEST(Settings, RecordsPastTheTenthAreKeptAsTheyAre) {
  json stored = defaultsJson();
  stored["levelData"].push_back({{"open", true}, {"bonus", "x"}});
  stored["levelData"].push_back(42);
  const json out = GameSettings::fromJson(stored).toJson();
  ASSERT_EQ(out["levelData"].size(), 12u);
  EXPECT_EQ(out["levelData"][10], stored["levelData"][10]);
  // Past the tenth place even a value that is no record is written back unchanged, whereas among
  // the first ten it would be replaced by a default record.
  EXPECT_EQ(out["levelData"][11], 42);
}

TEST(SettingsFile, FirstLaunchWritesTheDefaults) {
  TempDir dir;
  SettingsIn settings(dir.path());
  SettingsFile& file = settings.file;
  file.loadOrCreate();
  EXPECT_EQ(json::parse(dir.read("settings.json")), defaultsJson());
}

TEST(SettingsFile, ASecondLaunchReadsTheFileAndDoesNotRewriteIt) {
  TempDir dir;
  json stored = defaultsJson();
  stored["soundOn"] = false;
  stored["levelData"][1]["open"] = true;
  const std::string text = stored.dump();
  dir.write("settings.json", text);
  SettingsIn settings(dir.path());
  SettingsFile& file = settings.file;
  file.loadOrCreate();
  EXPECT_FALSE(file.record.soundOn);
  EXPECT_TRUE(file.record.levelData[1].open);
  // Compared as text and not as parsed JSON, so a mere change of layout would show too.
  EXPECT_EQ(dir.read("settings.json"), text);
}

// A file nothing can be made of is kept aside as settings.json.bad, then the defaults are written.
TEST(SettingsFile, UnusableFilesAreSetAsideAndReplacedByDefaults) {
  // The rows cover text that does not parse, a file cut short, valid JSON that is not an object, a
  // string that is not valid UTF-8, and well-formed brackets nested 200 deep, or 100 deep inside
  // an object.
  const std::string cases[] = {
      "",
      "not json at all",
      R"({"soundOn": false, "levelData": [)",
      "[1, 2, 3]",
      "42",
      "\"text\"",
      "{\"latesthighlight\": \"\xff\xfe\"}",
      std::string(200, '[') + std::string(200, ']'),
      "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}",
  };
  for (const auto& content : cases) {
    // Made anew on each pass: the path is the same, but the folder is deleted at the end of the
    // pass, so no settings.json.bad is carried over from the row before.
    TempDir dir;
    dir.write("settings.json", content);
    SettingsIn settings(dir.path());
    SettingsFile& file = settings.file;
    file.loadOrCreate();
    EXPECT_EQ(file.record.toJson(), defaultsJson()) << content.substr(0, 40);
    EXPECT_EQ(json::parse(dir.read("settings.json")), defaultsJson()) << content.substr(0, 40);
    EXPECT_EQ(dir.read("settings.json.bad"), content) << content.substr(0, 40);
  }
}

TEST(SettingsFile, AHugeFileIsNotReadButKeptAside) {
  TempDir dir;
  // This is well-formed JSON holding an object, so only its size, just over the store's limit, can
  // be the reason it is set aside.
  const std::string huge =
      "{\"pad\": \"" + std::string(engine::Store::kMaxFileBytes + 10, 'x') + "\"}";
  dir.write("settings.json", huge);
  SettingsIn settings(dir.path());
  SettingsFile& file = settings.file;
  file.loadOrCreate();
  EXPECT_EQ(file.record.toJson(), defaultsJson());
  EXPECT_EQ(dir.read("settings.json.bad").size(), huge.size());
}

TEST(SettingsFile, AFailedSaveLeavesTheOldFileAndKeepsTheChangeInMemory) {
  TempDir dir;
  SettingsIn settings(dir.path());
  SettingsFile& file = settings.file;
  file.loadOrCreate();
  const std::string before = dir.read("settings.json");
  // A folder in the way of the temporary file makes the write fail.
  std::filesystem::create_directory(dir.path() / "settings.json.tmp");
  file.record.soundOn = false;
  file.save();
  EXPECT_EQ(dir.read("settings.json"), before);
  EXPECT_FALSE(file.record.soundOn);
  std::filesystem::remove(dir.path() / "settings.json.tmp");
  // With the obstacle gone, a plain save writes the record as it stands in memory, including the
  // change the failed save could not store.
  file.save();
  EXPECT_EQ(json::parse(dir.read("settings.json"))["soundOn"], false);
}

// A data folder that cannot be written: every save point tries again and keeps its trace line, and
// the player is warned once for each reason, naming the folder.
TEST(SettingsFile, AnUnwritableFolderIsToldOnceForEachReason) {
  TempDir dir;
  const auto folder = dir.path() / "data";
  dir.write("data", "a file where the folder should be");
  std::FILE* traced = std::tmpfile();
  ASSERT_NE(traced, nullptr);
  engine::Store store(folder);
  engine::Trace trace(traced);
  std::vector<std::string> warnings;
  // The callback adds to `warnings` by reference, so the vector is declared before the
  // SettingsFile and outlives it.
  SettingsFile file(store, trace, [&](const std::string& w) { warnings.push_back(w); });
  // Writing the defaults is the first failure. The two saves below fail for the same reason and
  // add no warning.
  file.loadOrCreate();
  file.save();
  file.save();
  ASSERT_EQ(warnings.size(), 1u);
  // The reason is the system's own error text, so this expects the POSIX wording.
  EXPECT_NE(warnings[0].find(folder.string() + ": Not a directory"), std::string::npos)
      << warnings[0];

  // Another reason: a folder now, but a folder in the way of the temporary file.
  std::filesystem::remove(folder);
  // One call makes both the data folder and the folder that blocks the temporary file, so the
  // cause changes from "Not a directory" to "Is a directory".
  std::filesystem::create_directories(folder / "settings.json.tmp");
  file.save();
  file.save();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find(folder.string() + ": Is a directory"), std::string::npos)
      << warnings[1];

  // A save that works says nothing; the same trouble after it is told again.
  std::filesystem::remove(folder / "settings.json.tmp");
  file.record.soundOn = false;
  file.save();
  EXPECT_EQ(json::parse(dir.read("data/settings.json"))["soundOn"], false);
  EXPECT_EQ(warnings.size(), 2u);
  // The same obstacle as before, but the successful save in between has ended that run of
  // failures, so it counts as new and brings the third warning.
  std::filesystem::create_directories(folder / "settings.json.tmp");
  file.save();
  EXPECT_EQ(warnings.size(), 3u);

  // The stream was last written to, and C requires a repositioning before it is read. fclose below
  // also deletes the temporary file, so nothing may be traced after it.
  std::rewind(traced);
  std::string lines;
  // `c` is an int so that EOF stays distinct from every byte value.
  for (int c; (c = std::fgetc(traced)) != EOF;) lines += static_cast<char>(c);
  std::fclose(traced);
  std::string want;
  // Seven attempts: loadOrCreate and two saves, two more with the second obstacle, the one that
  // works, and the last failure. Failed saves are traced like good ones.
  for (int i = 0; i < 7; ++i) want += "save settings.json\n";
  EXPECT_EQ(lines, want) << "every save point keeps its trace line";
}

TEST(SettingsFile, SavesIntoAFolderThatDoesNotExistYet) {
  TempDir dir;
  // Two levels are missing, so creating only the last folder would not be enough.
  SettingsIn settings(dir.path() / "new" / "folder");
  SettingsFile& file = settings.file;
  file.loadOrCreate();
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "new" / "folder" / "settings.json"));
}

}  // namespace
