/*
 * Pins the constant tables of Definitions: the order of their keys, the columns of their rows, and
 * selected cells and lookups. joinedKeys flattens a table or a single row into one string, so one
 * comparison notices a missing, added, renamed or moved key. Several checks keep a missing entry,
 * read as nullopt, apart from a cell that exists but is empty.
 */
#include "content/Definitions.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik {
namespace {

// Works for whole tables and for single rows, since both iterate as pairs with the key first. The
// keys come in iteration order, and an empty table gives an empty string.
std::string joinedKeys(const auto& table) {
    std::string joined;
    for (const auto& entry : table) {
        if (!joined.empty()) {
            joined += ',';
        }
        joined += entry.first;
    }
    return joined;
}

TEST(DefinitionsTest, StatTableInOrderWithEveryColumn) {
    EXPECT_EQ(joinedKeys(Definitions::StatDefn),
              "RPM,BPM,TriggerDelay,VelocityMPS,VehicleDamage,MeleeAttackSpeed,MovementSpeedMPM,"
              "SprintSpeed,ShootingMovementSpeed,SprintToFire,ADSMovementSpeedMPM,ADSSpeed,ADSZoom,"
              "VerticalRecoilControl,HorizontalRecoilControl,CenteringSpeed,IdleSwayControl,"
              "AimFlinchStability,HipfireAccuracy,Mag,MagsHeld,StartingAmmo,AmmoCapacity,"
              "RevealDistance,RadarSignatureFade,ReloadSpeed,ReloadCancel,TacticalReload,"
              "TacticalCancel,ReloadSpeedSOH,ReloadCancelSOH,TacticalReloadSOH,TacticalCancelSOH,"
              "SlideSpeed,WiderPelletSpread,ADSSpread,Range,Damage,TTK,DPS,BTK,VelocityTTK");
    for (const auto& [tag, row] : Definitions::StatDefn) {
        EXPECT_EQ(row.get("StatTag"), tag);
        // Range is the one row without a Format column, so the lookup below gives nullopt there,
        // while its empty Note gives "".
        EXPECT_EQ(joinedKeys(row),
                  tag == "Range" ? "StatTag,PositiveIs,StatType,MW-Name,CW-Name,WZ-Name,Unit,Note"
                                 : "StatTag,PositiveIs,StatType,MW-Name,CW-Name,WZ-Name,Unit,"
                                   "Note,Format");
    }
    EXPECT_EQ(Definitions::StatValue("Range", "Format"), std::nullopt);
    EXPECT_EQ(Definitions::StatValue("Range", "Note"), std::optional<std::string_view>(""));
    EXPECT_EQ(Definitions::StatValue("MeleeAttackSpeed", "MW-Name"),
              std::optional<std::string_view>(""));
    EXPECT_EQ(Definitions::StatValue("IdleSwayControl", "MW-Name"), "Aiming Stability");
    EXPECT_EQ(Definitions::StatValue("IdleSwayControl", "CW-Name"), "Idle Sway Control");
    EXPECT_EQ(Definitions::StatValue("IdleSwayControl", "WZ-Name"), "Idle Sway Control");
    for (const char* tag :
         {"ReloadSpeedSOH", "ReloadCancelSOH", "TacticalReloadSOH", "TacticalCancelSOH"}) {
        // A missing cell would fail here too, because nullopt does not equal "".
        EXPECT_EQ(Definitions::StatValue(tag, "CW-Name"), "") << tag;
        EXPECT_EQ(Definitions::StatValue(tag, "StatType"), "Reload") << tag;
    }
    EXPECT_EQ(Definitions::StatValue("TriggerDelay", "Format"), "{0:0.000}");
    EXPECT_EQ(Definitions::StatValue("BPM", "Note"), "Bursts Per Minute (Burst Weapons Only)");
    EXPECT_EQ(Definitions::StatValue("VelocityTTK", "PositiveIs"), "BAD");
    // Tags are case-sensitive: the table has "RPM", and "rpm" finds nothing.
    EXPECT_EQ(Definitions::StatValue("rpm", "Unit"), std::nullopt);
}

TEST(DefinitionsTest, DamageStatsAreTheDamageGroupAndAllButRangeHaveAValueAtEachRange) {
    // Both strings collect tags in table order with a trailing comma. Range is in the damage group
    // but has no value over range, so it appears only in the first.
    std::string damage;
    std::string overRange;
    for (const auto& [tag, row] : Definitions::StatDefn) {
        damage += Definitions::IsDamageStat(tag) ? std::string(tag) + "," : "";
        overRange += Definitions::IsDamageStatOverRange(tag) ? std::string(tag) + "," : "";
    }
    EXPECT_EQ(damage, "Range,Damage,TTK,DPS,BTK,VelocityTTK,");
    EXPECT_EQ(overRange, "Damage,TTK,DPS,BTK,VelocityTTK,");
    EXPECT_EQ(Definitions::StatType("RPM"), "Firepower");
    // An unknown tag gives an empty type instead of an error, which is why IsDamageStat can be
    // asked about any text.
    EXPECT_EQ(Definitions::StatType("Unknown"), "");
    EXPECT_FALSE(Definitions::IsDamageStat("Unknown"));
    EXPECT_FALSE(Definitions::IsDamageStat("damage")) << "tags match exactly";
}

TEST(DefinitionsTest, CamoAndLabelTables) {
    std::string names;
    for (std::string_view name : Definitions::CamoNames) {
        if (!names.empty()) {
            names += ',';
        }
        names += name;
    }
    EXPECT_EQ(names,
              "SprayPaint,Woodland,Digital,Dragon,Splinter,Topo,Tiger,Stripes,Reptile,Skulls");
    // The name list and the table must agree in order as well as in content.
    EXPECT_EQ(joinedKeys(Definitions::CamoDefn), names);
    for (const auto& [camo, row] : Definitions::CamoDefn) {
        EXPECT_EQ(row.get("Name"), camo);
        EXPECT_EQ(row.get("MW-Label"), camo);
        EXPECT_EQ(joinedKeys(row), "Name,MW-Label,CW-Label,CWZombies-Label");
    }
    EXPECT_EQ(Definitions::CamoValue("Stripes", "CW-Label"), "");
    // A label can equal the key of another camo: "Stripes" is the CW label of Woodland, while the
    // camo Stripes has an empty one. Labels therefore can't serve as keys.
    EXPECT_EQ(Definitions::CamoValue("Woodland", "CW-Label"), "Stripes");
    EXPECT_EQ(Definitions::CamoValue("Tiger", "CWZombies-Label"), "Infection");

    EXPECT_EQ(joinedKeys(Definitions::DamageStatDefinitions), "DAMAGE,TTK,STK,DPS");
    EXPECT_EQ(Definitions::DamageStatDefinitions.get("STK"), "SHOTS");
    EXPECT_EQ(joinedKeys(Definitions::BodyOptionDefinitions),
              "HEAD,CHEST,STOMACH,LIMBS,H_C_AVG,H_C_S_AVG,FULL_AVG,C_S_AVG");
    EXPECT_EQ(Definitions::BodyOptionDefinitions.get("H_C_S_AVG"), "H&C&S AVG");
    // ASSERT because the next line reads index 2.
    ASSERT_EQ(Definitions::SpecialStringStats.size(), 3u);
    EXPECT_EQ(Definitions::SpecialStringStats[2], "SpecialString3");
    EXPECT_EQ(Definitions::positiveStatsPrefix, "<color=#117722>");
    EXPECT_EQ(Definitions::negativeStatsPrefix, "<color=#FE6043>");
}

} // namespace
} // namespace zorvik
