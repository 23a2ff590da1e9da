/*
 * Checks that weapons taken from one content release stay readable after later downloads replace
 * that release, and after the controller that loaded it is gone. A local HTTP server publishes
 * numbered releases, the data controller downloads them while settle() drives the runtime frame by
 * frame, and the other controllers hold weapons from the first one. Release number and head damage
 * are built into each document, so a value read later tells which release it came from. A weak
 * pointer to the content set shows that the set lives as long as its holders and no longer.
 */
#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "scenes/ControllerContext.h"
#include "screens/charts/StatChartsController.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/compare/WeaponLoader.h"
#include "stats/DamageQueries.h"
#include "tests/content/ContentDocument.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace zorvik {
namespace {

using namespace std::chrono_literals;

// A content document with two weapons whose names carry `release` and whose head damage is
// `headDamage` (100 health: 40 takes 3 shots, 25 takes 4).
std::string contentDocument(const std::string& release, int headDamage) {
    auto weapon = [&](const std::string& tag) {
        return R"({"WeaponTag": ")" + tag + R"(", "WeaponName": ")" + tag + " " + release +
               R"(", "RPM": "600", "DamageStats": [{"GameMode": "", "MinRange": "0",
               "MaxRange": "50", "DamageHead": ")" +
               std::to_string(headDamage) +
               R"(", "DamageChest": "20", "DamageStomach": "20", "DamageLimbs": "20",
               "BurstBullets": "0"}]})";
    };
    // The call is fully qualified because the function being defined has the same name and would
    // otherwise be found first.
    return zorvik::test::contentDocument(R"("MW_Weapons": [)" + weapon("ar") + "," + weapon("smg") +
                                         "]");
}

// A content server on 127.0.0.1 that serves whatever release `publish` set last.
struct ReleasingServer {
    zv::test::LocalServer server;
    // Requests are answered on the HTTP server's own threads while publish runs on the test's
    // thread, so version and content are touched only under this lock. It does not tie the two
    // requests of a refresh together; the tests publish a later release only after settle() has
    // returned.
    std::mutex lock;
    std::string version;
    std::string content;

    ReleasingServer() {
        server.http.Get("/Version.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> guard(lock);
            res.set_content(R"({"VersionNumber":")" + version + R"("})", "application/json");
        });
        server.http.Get("/ZorvikV2.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> guard(lock);
            res.set_content(content, "application/json");
        });
        // The routes are registered before the server starts, so no request can arrive ahead of
        // its handler.
        server.start();
    }
    void publish(const std::string& release, int headDamage) {
        std::lock_guard<std::mutex> guard(lock);
        version = release;
        content = contentDocument(release, headDamage);
    }
};

// The app's data and the controllers that keep weapons of it, in one runtime.
class ContentLifetimeTest : public ::testing::Test {
protected:
    // The order of these members matters: the runtime is built from `dir` and is destroyed before
    // `dir` and `server`, which it uses. The controllers below are references to components owned
    // by the scene, so they are valid only while their objects exist.
    ReleasingServer server;
    zv::test::TempDir dir;
    zv::Runtime runtime{options(dir)};
    DataController& data = runtime.scene().create("Data").addComponent<DataController>();
    WeaponStatController& stats =
        runtime.scene().create("Stats").addComponent<WeaponStatController>();
    ControllerContext& context =
        runtime.scene().create("Context").addComponent<ControllerContext>();
    CompareWeaponsController& compare =
        runtime.scene().create("Compare").addComponent<CompareWeaponsController>();
    StatChartsController& charts =
        runtime.scene().create("Charts").addComponent<StatChartsController>();

    // Static, because it runs while the fixture's members are still being initialised; it uses
    // nothing but the directory passed in, which is complete by then. The connect timeout of 3 s
    // stays well below the 20 s that settle() waits.
    static zv::RuntimeOptions options(const zv::test::TempDir& dir) {
        auto o = zv::RuntimeOptions::fixed(dir.str(), dir.str());
        o.http.connectTimeoutMs = 3000;
        return o;
    }

    void SetUp() override {
        // The address is set before anything is loaded, so that requests go to the local server.
        // With 100 health, a head damage of 40 needs 3 shots (100 / 40 = 2.5, rounded up) and one
        // of 25 needs 4.
        data.baseUrl = server.server.url("");
        data.LoadData();
        stats.currentHealth = 100;
        stats.mwGameMode = MWGameMode::Multiplayer;
    }

    // Runs frames until nothing is pending (at most 20 s of wall time).
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (int frame = 0; frame < 100000 && std::chrono::steady_clock::now() < deadline;
             ++frame) {
            // The tick comes before the idle check, so a call always runs at least one frame for
            // work that was just requested. The sleep below gives the download threads time
            // between frames.
            runtime.tick();
            if (runtime.idle()) {
                return;
            }
            std::this_thread::sleep_for(1ms);
        }
        // ADD_FAILURE does not end the test; the version check that follows each settle() does, if
        // the release has not arrived.
        ADD_FAILURE() << "the refresh did not finish in time";
    }
};

TEST_F(ContentLifetimeTest, WeaponsInUseOutliveTheContentRefreshesThatReplaceThem) {
    server.publish("1", 40);
    data.RefreshData();
    settle();
    ASSERT_EQ(data.data.version.VersionNumber, "1");
    ASSERT_EQ(data.Weapons().size(), 2u);

    // The stat card's weapon, a comparison, a stat chart row and a loaded weapon of release 1.
    stats.currentWeapon = DataController::Share(data.Weapons()[0]);
    stats.currentLoadout = std::make_shared<Loadout>();
    ASSERT_TRUE(compare.Initialize().ok());
    ASSERT_TRUE(compare.AddWeapon(data.Weapons()[1], Loadout{}).ok());
    ASSERT_TRUE(charts.AddWeapon(data.Weapons()[1], Loadout{}).ok());
    zv::Result<LoadedWeapon> loaded =
        WeaponLoader::Of(&data, StatContext::Current()).Load(data.Weapons()[1], nullptr);
    ASSERT_TRUE(loaded.ok());
    // A weak pointer watches the content set without owning it. A shared one would keep release 1
    // alive by itself and the last check could never pass.
    std::weak_ptr<const void> release1 = data.ContentOwner();

    // Two downloads replace the content set: the plain refresh and the timed one.
    server.publish("2", 25);
    data.RefreshData();
    settle();
    ASSERT_EQ(data.data.version.VersionNumber, "2");
    server.publish("3", 25);
    data.RefreshDataTimed();
    settle();
    ASSERT_EQ(data.data.version.VersionNumber, "3");
    EXPECT_EQ(data.Weapons()[0].WeaponName, "ar 3");

    // Everything opened before still reads release 1.
    EXPECT_EQ(stats.currentWeapon->WeaponName, "ar 1");
    // `profile` points into the weapon on the card, so it may be read only until that weapon is
    // released further down.
    const DamageStat& profile = stats.currentWeapon->DamageStats.at(0);
    EXPECT_FLOAT_EQ(DamageQueries::GetDamage(profile, "HEAD").value(), 40.0f);
    EXPECT_FLOAT_EQ(DamageQueries::GetSTK(profile, "HEAD").value(), 3.0f);
    ASSERT_TRUE(compare.mainWeapon.has_value());
    EXPECT_EQ(compare.mainWeapon->weapon->WeaponName, "ar 1");
    EXPECT_FLOAT_EQ(compare.mainWeapon->GetCalculatedDamageStat("BTK", "HEAD", 10.0f), 3.0f);
    ASSERT_EQ(compare.otherWeapons->size(), 1u);
    EXPECT_EQ((*compare.otherWeapons)[0].weapon->WeaponName, "smg 1");
    ASSERT_EQ(charts.otherWeapons.size(), 1u);
    EXPECT_FLOAT_EQ(charts.otherWeapons[0].GetValue("RPM"), 600.0f);
    EXPECT_FLOAT_EQ(charts.otherWeapons[0].GetCalculatedDamageStat("Damage", "HEAD", 10.0f), 40.0f);
    EXPECT_EQ(loaded.value().weapon->WeaponName, "smg 1");
    // The range of 50 is exactly the MaxRange of the band, which still belongs to it.
    EXPECT_FLOAT_EQ(loaded.value().GetCalculatedDamageStat("BTK", "HEAD", 50.0f), 3.0f);

    // Once the last holder lets go, the old content set is freed.
    EXPECT_FALSE(release1.expired());
    stats.currentWeapon.reset();
    // This is a step as well as a check: without a weapon on the card Initialize fails and drops
    // the weapons of the comparison, which would otherwise keep release 1 alive.
    EXPECT_FALSE(compare.Initialize().ok()) << "no weapon on the card: the comparison empties";
    charts.ClearWeapons();
    // Assigning a failure replaces the LoadedWeapon inside the result, which was the last holder
    // left.
    loaded = zv::Failure{"dropped"};
    EXPECT_TRUE(release1.expired());
}

TEST_F(ContentLifetimeTest, LoadedWeaponsOutliveTheDataController) {
    server.publish("1", 40);
    data.RefreshData();
    settle();
    ASSERT_EQ(data.Weapons().size(), 2u);
    zv::Result<LoadedWeapon> loaded =
        WeaponLoader::Of(&data, StatContext::Current()).Load(data.Weapons()[0], nullptr);
    ASSERT_TRUE(loaded.ok());

    // From the tick below on, `data` is a dangling reference and must not be used. The loaded
    // weapon has to get by on its own share of the content.
    runtime.scene().destroy(data.gameObject());
    runtime.tick(); // frees the controller
    EXPECT_EQ(DataController::Instance(), nullptr);
    EXPECT_EQ(loaded.value().weapon->WeaponName, "ar 1");
    EXPECT_FLOAT_EQ(loaded.value().GetCalculatedDamageStat("Damage", "HEAD", 0.0f), 40.0f);
}

} // namespace
} // namespace zorvik
