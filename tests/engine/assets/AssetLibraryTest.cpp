/*
 * Checks how assets written as JSON text become typed objects that components share. A text is
 * stored under a name; on lookup its "type" selects a registered class, and the described fields
 * are filled in from "fields". Tests reach an asset either through the library's find, which hands
 * back a reason on failure, or through an AssetRef, which logs the problem and yields null. Types
 * must be registered, and templates added, before an asset that uses them is looked up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneTemplate.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// A plain record nested in an asset: it has no type name and is described through describeRecord.
// Keys may be left out, as the "Wood" entry below does with its sounds.
struct HitEffect {
  std::string surface;
  std::vector<std::string> sounds;
  static void describeRecord(RecordDescriber<HitEffect>& d) {
    d.field("surface", &HitEffect::surface).field("sounds", &HitEffect::sounds);
  }
};

struct TestAmmo : Asset {
  static constexpr std::string_view kAssetType = "TestAmmo";
  std::string id;
  int damage = 0;
  float variance = 0.0f;
  std::vector<HitEffect> effects;
  TemplateRef decal;
  static void describe(AssetDescriber<TestAmmo>& d) {
    d.field("id", &TestAmmo::id)
        .id()
        .field("damage", &TestAmmo::damage)
        .field("variance", &TestAmmo::variance)
        .field("effects", &TestAmmo::effects)
        .field("decal", &TestAmmo::decal);
  }
};

// Has no fields because it exists to be the wrong type for a reference that expects TestAmmo.
struct TestCase : Asset {
  static constexpr std::string_view kAssetType = "TestCase";
};

struct Gun : Component {
  AssetRef<TestAmmo> ammo;
  static void describe(Describer<Gun>& d) { d.field("ammo", &Gun::ammo); }
};

class Assets : public ::testing::Test {
 protected:
  // The registries are global, so the types are added once for the suite. The world, and the
  // library obtained from it, are new for each test, which keeps asset names from leaking between
  // tests.
  static void SetUpTestSuite() {
    AssetRegistry::global().add<TestAmmo>();
    AssetRegistry::global().add<TestCase>();
    ComponentRegistry::global().add<Gun>("Gun");
  }
  AssetLibrary& library() { return AssetLibrary::of(w.world); }

  test::TestWorld w;
};

TEST_F(Assets, EveryFieldNamingAnAssetSharesOneCopyReadOnce) {
  library().addAssetText("ammo/Rifle", R"({"type": "TestAmmo", "fields": {"id": "r1", "damage": 12, "variance": 1.5,
      "effects": [{"surface": "Metal", "sounds": ["ping"]}, {"surface": "Wood"}]}})");
  w.load(R"({"objects": [
      {"name": "A", "components": [{"type": "Gun", "fields": {"ammo": "ammo/Rifle"}}]},
      {"name": "B", "components": [{"type": "Gun", "fields": {"ammo": "ammo/Rifle"}}]},
      {"name": "None", "components": [{"type": "Gun"}]}]})");

  const TestAmmo* a = w.component<Gun>("A").ammo.get(w.world);
  ASSERT_NE(a, nullptr) << w.logs.text();
  // Compares pointers, not contents: two components naming the same asset must get the very same
  // object.
  EXPECT_EQ(a, w.component<Gun>("B").ammo.get(w.world));
  EXPECT_EQ(a->assetName(), "ammo/Rifle");
  EXPECT_EQ(a->assetType(), "TestAmmo");
  EXPECT_EQ(a->damage, 12);
  EXPECT_FLOAT_EQ(a->variance, 1.5f);
  ASSERT_EQ(a->effects.size(), 2u);
  EXPECT_EQ(a->effects[0].sounds, std::vector<std::string>{"ping"});
  EXPECT_EQ(a->effects[1].surface, "Wood");

  // A field without a name is no asset and no error.
  EXPECT_EQ(w.component<Gun>("None").ammo.get(w.world), nullptr);
  EXPECT_EQ(w.logs.count(LogLevel::Error), 0u) << w.logs.text();
}

TEST_F(Assets, AssetsNameSharedTemplatesButNoSceneObjects) {
  auto decal = std::make_shared<SceneTemplate>();
  decal->name = "BulletHole";
  decal->object = {{"name", "BulletHole"}};
  // Added before the lookup so the name "BulletHole" can be resolved to this template; the check
  // below compares the resolved pointer with the one kept here.
  w.world.scenes().addSharedTemplate(decal);
  library().addAssetText("withDecal", R"({"type": "TestAmmo", "fields": {"decal": "BulletHole"}})");
  std::string error;
  auto ammo = library().find<TestAmmo>("withDecal", error);
  ASSERT_NE(ammo, nullptr) << error;
  EXPECT_EQ(ammo->decal.target, decal.get());

  // A template name that can't be resolved fails the whole asset instead of leaving the field
  // empty.
  library().addAssetText("badDecal", R"({"type": "TestAmmo", "fields": {"decal": "Nowhere"}})");
  EXPECT_EQ(library().find("badDecal", error), nullptr);
  EXPECT_NE(error.find("no shared template named 'Nowhere'"), std::string::npos) << error;
}

TEST_F(Assets, BrokenAssetsSayWhyAndLoadNothing) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {R"(not json)", "JSON"},
      {R"([1])", "an object"},
      {R"({"fields": {}})", "type: needs"},
      {R"({"type": "Nothing"})", "unknown asset type 'Nothing'"},
      {R"({"type": "TestAmmo", "fields": {"damage": "lots"}})", "TestAmmo.damage: "},
      {R"({"type": "TestAmmo", "fields": {"speed": 1}})", "TestAmmo.speed: unknown field"},
      {R"({"type": "TestAmmo", "extra": 1})", "extra: unknown key"},
  };
  for (const Case& c : cases) {
    // Every case reuses one name, so the new text must replace the old one and the earlier failure
    // must not be remembered. Otherwise the second case would still report the first one's JSON
    // error.
    library().addAssetText("broken", c.text);
    std::string error;
    EXPECT_EQ(library().find("broken", error), nullptr) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
  }
  std::string error;
  EXPECT_EQ(library().find("missing/File", error), nullptr);
  EXPECT_NE(error.find("no asset 'missing/File'"), std::string::npos) << error;
}

TEST_F(Assets, AFieldNamingAMissingOrWrongAssetLogsOnceAndGivesNull) {
  library().addAssetText("case", R"({"type": "TestCase"})");
  const AssetRef<TestAmmo> wrongType("case");
  const AssetRef<TestAmmo> missing("gone");
  // Both references are asked three times. The result is null each time, but the count of one
  // below shows that repeated use, say once per frame, doesn't flood the log.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(wrongType.get(w.world), nullptr);
    EXPECT_EQ(missing.get(w.world), nullptr);
  }
  EXPECT_EQ(w.logs.count("asset 'case' is a TestCase, not a TestAmmo"), 1u) << w.logs.text();
  EXPECT_EQ(w.logs.count("no asset 'gone'"), 1u) << w.logs.text();
}

TEST_F(Assets, ASceneFieldMustNameAnAssetByText) {
  // A number in place of the name is rejected while the scene is read: the load itself fails, and
  // the log points at the component and field.
  w.world.scenes().addSceneText("Bad", R"({"objects": [{"name": "A", "components": [{"type": "Gun", "fields": {"ammo": 3}}]}]})");
  EXPECT_FALSE(w.world.scenes().loadNow("Bad"));
  EXPECT_TRUE(w.logs.contains("Gun.ammo")) << w.logs.text();
}

}  // namespace
}  // namespace zq
