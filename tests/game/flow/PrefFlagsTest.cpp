/*
 * Checks how a yes/no flag is kept as an integer in a PreferenceStore and how numbered preference
 * keys are spelled. The flag test goes from reading raw stored values to writing through SetBool
 * and reading back. The key test needs no store; it fixes the spellings, because a changed key
 * would no longer find values saved under the old one.
 */
#include "game/flow/PrefFlags.h"

#include "game/flow/PrefKeys.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(PrefFlags, OnlyOneIsOn) {
  PreferenceStore store;
  EXPECT_FALSE(PrefFlags::GetBool(store, prefkey::TutorialAlreadyShown));  // absent
  for (const int stored : {0, 2, 3, -1, 100}) {
    store.writeInt(prefkey::TutorialAlreadyShown, stored);
    EXPECT_FALSE(PrefFlags::GetBool(store, prefkey::TutorialAlreadyShown)) << stored;
  }
  store.writeString(prefkey::DialogueAlreadyShown, "1");  // a text is not a flag
  EXPECT_FALSE(PrefFlags::GetBool(store, prefkey::DialogueAlreadyShown));

  PrefFlags::SetBool(store, prefkey::TutorialAlreadyShown, true);
  EXPECT_EQ(store.readInt(prefkey::TutorialAlreadyShown), 1);
  EXPECT_TRUE(PrefFlags::GetBool(store, prefkey::TutorialAlreadyShown));
  PrefFlags::SetBool(store, prefkey::TutorialAlreadyShown, false);
  // The default of 7 tells a stored 0 from a missing key: SetBool(false) writes a 0 and does not
  // erase the entry.
  EXPECT_EQ(store.readInt(prefkey::TutorialAlreadyShown, 7), 0);
  EXPECT_TRUE(store.contains(prefkey::TutorialAlreadyShown));
}

TEST(PrefKeys, BuiltKeys) {
  EXPECT_EQ(prefkey::ft("Level 3"), "ftLevel 3");
  EXPECT_EQ(prefkey::Material(12), "Material12");
  EXPECT_EQ(prefkey::Car(0), prefkey::Car0);
  EXPECT_EQ(prefkey::Car(14), "Car14");
  EXPECT_EQ(prefkey::Engine(2), "Engine2");
  EXPECT_EQ(prefkey::Speed(2), "Speed2");
  EXPECT_EQ(prefkey::Brake(2), "Brake2");
  EXPECT_EQ(prefkey::CarColor(2), "CarColor2");
  // The number does not always come last: it leads here and sits in the middle of the two keys
  // below.
  EXPECT_EQ(prefkey::RoofID(7), "7RoofID");
  EXPECT_EQ(prefkey::LevelGetGun(10), "Level10GetGun");
  EXPECT_EQ(prefkey::levelStatus(9), "level9Status");

}

}  // namespace
}  // namespace zq
