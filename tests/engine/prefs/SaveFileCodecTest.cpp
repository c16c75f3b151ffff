/*
 * Checks the save format in both directions: exact text out, the same entries back, and a stated
 * reason for text that must be refused. The header holds the body's length and checksum, so a bad
 * line is reached only behind a correct header, which sealed() builds. Header faults are mostly
 * spelled out by hand.
 */
#include "engine/prefs/SaveFileCodec.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zq {
namespace {

// The header for `body`, as a file written by the codec would carry it.
std::string sealed(std::string_view body) {
  return fmt::format("zqprefs version=1 length={} crc32={:08x}\n{}", body.size(), SaveFileCodec::crc32(body), body);
}

TEST(SaveFileCodec, WritesTheDocumentedTextSortedByKey) {
  const PrefValue text = std::string("say \"hi\"\n\\ \x01 \xc3\xa9");
  const PrefValue volume = 0.5f;
  const PrefValue angle = std::int32_t{-90};
  // Given in reverse key order, so the sorted output is encode's doing. The entries point at the
  // values above, which must stay alive.
  std::vector<SaveFileCodec::EntryRef> entries = {
      {"SceneToLoad", &text}, {"GameVolume", &volume}, {"CamAngle", &angle}};
  std::string out;
  // The body is 19 + 23 + 44 = 86 bytes. Escapes count as written, so \x01 takes four, while the
  // accented letter stays two raw bytes.
  SaveFileCodec::encode(entries, out);
  // Length and checksum computed independently (zlib's crc32 of the body).
  EXPECT_EQ(out,
            "zqprefs version=1 length=86 crc32=6940858d\n"
            "int \"CamAngle\" -90\n"
            "float \"GameVolume\" 0.5\n"
            "text \"SceneToLoad\" \"say \\\"hi\\\"\\n\\\\ \\x01 \xc3\xa9\"\n");

  SaveFileCodec::Entries back;
  std::string error;
  ASSERT_TRUE(SaveFileCodec::decode(out, back, error)) << error;
  // Stops the test here if entries are missing, before the indexing below.
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], (std::pair<std::string, PrefValue>{"CamAngle", angle}));
  EXPECT_EQ(back[1], (std::pair<std::string, PrefValue>{"GameVolume", volume}));
  EXPECT_EQ(back[2], (std::pair<std::string, PrefValue>{"SceneToLoad", text}));
}

TEST(SaveFileCodec, EmptyStoreIsAValidFile) {
  std::vector<SaveFileCodec::EntryRef> none;
  std::string out;
  SaveFileCodec::encode(none, out);
  EXPECT_EQ(out, "zqprefs version=1 length=0 crc32=00000000\n");
  SaveFileCodec::Entries back;
  std::string error;
  EXPECT_TRUE(SaveFileCodec::decode(out, back, error)) << error;
  EXPECT_TRUE(back.empty());
}

TEST(SaveFileCodec, RejectsMalformedFilesWithAReason) {
  // The body is 10 bytes. Cutting 3 leaves 7 and appending a line makes 20, while the header still
  // says 10.
  const std::string good = sealed("int \"a\" 1\n");
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"", "empty file"},
      {"hello world\n", "not a preference file"},
      {"zqprefs version=1 len", "truncated header"},
      {"zqprefs version=2 length=0 crc32=00000000\n", "unsupported version 2"},
      {"zqprefs version=1 length=x crc32=00000000\n", "malformed header"},
      {"zqprefs version=1 length=0 crc32=00000000 extra\n", "malformed header"},
      {good.substr(0, good.size() - 3), "length mismatch"},
      {good + "int \"b\" 2\n", "length mismatch"},
      {"zqprefs version=1 length=10 crc32=00000000\nint \"a\" 1\n", "checksum mismatch"},
      // Bodies with a correct checksum that the codec would never write.
      {sealed("int \"a\" 2147483648\n"), "line 2: bad int value"},
      {sealed("int \"a\" \"1\"\n"), "line 2: bad int value"},
      {sealed("float \"a\" 1.5x\n"), "line 2: bad float value"},
      {sealed("text \"a\" 7\n"), "line 2: bad text value"},
      {sealed("text \"a\" \"\\q\"\n"), "line 2: bad text value"},
      {sealed("int \"a\" 1\nbool \"b\" 1\n"), "line 3: unknown kind"},
      {sealed("int a 1\n"), "line 2: bad key"},
      {sealed("int \"a\" 1\nint \"a\" 2\n"), "line 3: key repeated"},
      {sealed("int \"a\" 1"), "line 2: no line end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SaveFileCodec::Entries out;
    std::string error;
    EXPECT_FALSE(SaveFileCodec::decode(c.text, out, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
}  // namespace zq
