/*
 * Serves fixed demo tables for a game helper app: number ranges per weapon family, weapons,
 * attachment slots, challenge texts, guide menus, update notes, quests and rewards. The table
 * accessors are static and return const references to function-local tables, each built on the
 * first call and kept until the program ends, so callers need no setup and no particular order of
 * calls. The tables refer to one another by value: a weapon's kind picks a row in kind(), the slot
 * lists name entries of slot(), and a variant repeats its base weapon's code. A text used this way
 * must change everywhere at once.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The invented world of the demo content: weapon families and their numbers, attachment slots,
// guide menus, maps, app-update notes and quests. Every name here is made up for the demo.

enum class WeaponKind { Rifle, Smg, Shotgun, Lmg, Marksman, Sniper, Pistol, Tactical };

// Typical numbers of one weapon family. Damage is in tenths of a point at 100 health, times in
// milliseconds, ranges in tenths of a metre, recoil and accuracy in hundredths.
struct KindModel {
    // The key that kind() compares; each row carries a different one. In the Lo/Hi pairs below,
    // low is never above high, but the two can be equal, as with the sniper's 3 to 3 bands, so
    // code that picks a value between them has to accept a spread of zero.
    WeaponKind kind;
    // The class name per game, null where that game lacks the family: Marksman has no cwClass and
    // Tactical no mwClass. Test for null before building a std::string from one, because doing so
    // from a null pointer is undefined. The wording also differs between games, such as Handgun
    // and Pistol, so a class name is no key across them.
    const char* mwClass;
    const char* cwClass;
    const char* wzClass;
    // Shots per minute, so 60000 divided by the value is the gap between two shots in
    // milliseconds: the rifle's 640 to 860 means about 94 down to 70 ms, the sniper's 40 to 80
    // means 1500 down to 750 ms.
    int rpmLo, rpmHi;
    // 100 health is 1000 in these tenths. At 240 the rifle needs five chest hits, since four make
    // only 960; at 300 it needs four, which make 1200.
    int chestLo, chestHi;
    // A rifle with chest damage 240 and 135 percent does 324 to the head, or 32.4 points. The
    // bounds are above 100 in every row, so a head hit is always the stronger one.
    int headLo, headHi; // head damage in percent of chest damage
    // For the rifle, 250 to 400 means 25 to 40 metres.
    int firstBandLo, firstBandHi;
    int bandsLo, bandsHi;
    int velocityLo, velocityHi;
    int magLo, magHi;
    int reloadLo, reloadHi;
    int adsLo, adsHi;
    int sprintLo, sprintHi;
    // Divide by 60 before mixing this with figures per second: the rifle's 285 to 300 is 4.75 to 5
    // metres a second.
    int moveLo, moveHi; // metres per minute
    // A stored 2400 stands for 24.00. Divide by 100 only at the end, or in floating point, because
    // an early integer division drops the fraction.
    int recoilLo, recoilHi;
    int hipLo, hipHi;
    // A single value instead of a range, so it is the same for the whole family. It is 33 for
    // Tactical and 0 in the other rows.
    int triggerDelayMs;
    // True only in the Shotgun row, so it agrees with kind == WeaponKind::Shotgun. Keep the two in
    // step when a row is added.
    bool shotgun;
};

// The weapon lists fill this by position, so a new field belongs at the end with a default value;
// placed earlier, it would shift the values of existing rows. An ordinary weapon stops after
// modePattern and gets four empty texts, which makes a non-empty variantOf the mark of a variant.
struct WeaponModel {
    std::string name;
    // Not unique within a list: Talvek 9 and Talvek 9 Stub are both TALVEK9. Only code and
    // variantSuffix together tell a variant from its base. Between the MW and CW lists no code is
    // shared, and isCwModel() depends on that.
    std::string code;
    WeaponKind kind;
    int burst = 0;       // bullets per burst, 0 for weapons that do not fire bursts
    int modePattern = 0; // which game-mode filters its damage profiles carry
    // Fixed-attachment variants: the base weapon's code, the tag suffix and the built-in part.
    std::string variantOf = {};
    std::string variantSuffix = {};
    // The slot's number, a dash and the slot's name. The number is the place in the game's slot
    // list counted from one: Barrel is third in both mwSlots() and cwSlots(), hence 3-Barrel, and
    // Ammunition is seventh in mwSlots(), hence 7-Ammunition. Reordering a slot list means
    // changing these texts as well.
    std::string builtInType = {};
    // Spelled exactly like one of the names that slot() lists for this type, for example Stub
    // Barrel under Barrel, so the built-in part can be matched to an ordinary attachment.
    std::string builtInName = {};
};

struct EffectModel {
    // Points at a string literal, which lives as long as the program. A pointer into a temporary
    // string would dangle once the table is built.
    const char* stat;
    // 100 leaves the stat as it is, 84 takes off 16 percent and 130 adds 30 percent. A Range
    // factor of 120 turns a band end of 30 m into 36 m, the same sum that the guide on range bands
    // shows. Whether a higher number helps the player depends on the stat and cannot be read from
    // the factor.
    int lo, hi; // factor in hundredths
};

struct SlotModel {
    // The lookup key of slot(), spelled as in mwSlots() and cwSlots() and without the leading
    // number that builtInType has.
    std::string type;
    std::vector<std::string> names;
    std::vector<EffectModel> effects;
    // A drawback given as free text, with no number behind it. Only the Laser entry sets it, so
    // check for an empty string before showing it.
    std::string alwaysBad = {};
};

struct GuideModel {
    std::string title;
    std::string subTitle;
    // Empty in menus without a map. Within one map name the topics must differ, also across games:
    // Harrowgate appears under MW with Caches and under WZ with WZ Caches, and equal topics would
    // make both guides point to the same marker set.
    std::string topic; // map guides: the marker set, joined to the map name
    std::string text;
    // Comes last and has a default, so a guide row can stop after text and leave this empty.
    std::string text2 = {};
};

struct MenuModel {
    std::string game;
    // Unique over the whole table: the game's text, a dash and a two-digit number that starts
    // again at 01 for each game.
    std::string id;
    std::string category;
    std::string subCategory;
    std::string flavor;
    // Goes together with map: entries that have a map use a name starting with Map, such as
    // MapBlue1, and the others use the plain form, such as Blue1. Change both fields together.
    std::string prefab;
    // Empty for menus that are not about a map. It can differ from subCategory, as Drillyard does
    // from Drill yard, so take the map from here and not from the shown title. The name alone does
    // not identify a menu, because Harrowgate and Saltmarsh each occur under both MW and WZ.
    std::string map;
    // Not a key: Anchor, Compass and Boot each serve more than one menu.
    std::string sticker;
    std::vector<GuideModel> guides;
};

struct MarkerLabel {
    std::string text;
    std::string description;
};

struct AppUpdateModel {
    // Matches the part of the title after the dot, so 10 belongs to Version 1.10. As a decimal
    // fraction 1.10 would be less than 1.9, so order by this number and not by a value parsed from
    // the title.
    int number;
    std::string title;
    // Text for display with the month written out; sorting it as text does not give the order in
    // time.
    std::string date;
    std::string text;
    std::string text2;
    // Independent of link: the table has entries with both, with neither and with just one of
    // them. In the present rows a picture goes with a non-empty text2.
    bool picture;
    bool link;
};

struct QuestModel {
    // Uses MP, ZOMBIES and WZ, which is a different set from the MW, CW, WZ and ALL of
    // MenuModel::game. Do not compare the two directly.
    std::string mode;
    std::string category;
    std::string name;
    std::string subType;
    // A plural phrase in lower case that reads on after a number, as in 5 longshot kills.
    std::string what;
    int firstGoal;
    int steps;
};

struct RewardModel {
    std::string type;
    std::string name;
    std::string rarity;
    // Empty for a reward without a picture, as in the XP row. The other rows use names that also
    // occur as menu stickers: Lantern, Mountain and Owl.
    std::string image;
};

class DemoCatalog {
public:
    // Finds the row by comparing kinds one after another, so the order of the rows does not have
    // to follow the enum. The returned reference stays valid for the rest of the run and can be
    // kept.
    static const KindModel& kind(WeaponKind k) {
        // Values are matched to the fields of KindModel purely by position. The rifle row reads
        // 640, 860 as rate of fire, then 240, 300 as chest damage, and so on. Nearly all are plain
        // ints, so two swapped numbers still compile and simply end up in the wrong fields.
        static const std::vector<KindModel> kinds{
            {WeaponKind::Rifle,
             "Assault Rifle",
             "Assault Rifle",
             "Assault Rifle",
             640,
             860,
             240,
             300,
             135,
             150,
             250,
             400,
             3,
             5,
             650,
             900,
             25,
             40,
             1900,
             2600,
             230,
             290,
             200,
             280,
             285,
             300,
             2400,
             3600,
             380,
             620,
             0,
             false},
            {WeaponKind::Smg,
             "Sub-Machine Gun",
             "Submachine Gun",
             "Submachine Gun",
             780,
             1050,
             190,
             250,
             125,
             140,
             90,
             170,
             3,
             5,
             400,
             600,
             25,
             45,
             1700,
             2300,
             180,
             230,
             130,
             200,
             300,
             315,
             1800,
             3000,
             220,
             420,
             0,
             false},
            {WeaponKind::Shotgun,
             "Shotgun",
             "Shotgun",
             "Shotgun",
             70,
             320,
             450,
             750,
             105,
             120,
             40,
             80,
             3,
             4,
             300,
             450,
             5,
             8,
             2600,
             4200,
             240,
             300,
             160,
             240,
             290,
             305,
             4000,
             6000,
             180,
             300,
             0,
             true},
            {WeaponKind::Lmg,
             "Light Machine Gun",
             "Light Machine Gun",
             "Light Machine Gun",
             560,
             760,
             270,
             330,
             130,
             145,
             300,
             450,
             3,
             4,
             700,
             900,
             60,
             120,
             4500,
             7000,
             330,
             450,
             280,
             380,
             255,
             275,
             3000,
             4500,
             600,
             900,
             0,
             false},
            {WeaponKind::Marksman,
             "Marksman Rifle",
             nullptr,
             "Marksman Rifle",
             250,
             420,
             500,
             650,
             140,
             170,
             400,
             600,
             3,
             4,
             800,
             1000,
             10,
             20,
             2200,
             2900,
             300,
             360,
             240,
             320,
             280,
             295,
             2000,
             3200,
             700,
             1000,
             0,
             false},
            {WeaponKind::Sniper,
             "Sniper Rifle",
             "Sniper Rifle",
             "Sniper Rifle",
             40,
             80,
             900,
             1200,
             200,
             250,
             500,
             800,
             3,
             3,
             850,
             1100,
             5,
             10,
             3000,
             4000,
             420,
             520,
             300,
             420,
             265,
             280,
             1500,
             2600,
             900,
             1400,
             0,
             false},
            {WeaponKind::Pistol,
             "Handgun",
             "Pistol",
             "Pistol",
             350,
             520,
             240,
             300,
             130,
             150,
             80,
             140,
             3,
             4,
             350,
             450,
             8,
             17,
             1500,
             1900,
             140,
             180,
             100,
             160,
             310,
             320,
             1600,
             2600,
             150,
             300,
             0,
             false},
            {WeaponKind::Tactical,
             nullptr,
             "Tactical Rifle",
             "Tactical Rifle",
             300,
             520,
             330,
             420,
             140,
             160,
             350,
             500,
             3,
             4,
             700,
             850,
             20,
             30,
             2200,
             2700,
             250,
             300,
             220,
             300,
             285,
             300,
             2200,
             3400,
             450,
             700,
             33,
             false},
        };
        for (const KindModel& m : kinds) {
            if (m.kind == k) {
                return m;
            }
        }
        // Reached only by a value that has no row, such as an integer cast outside the enum, since
        // all eight enumerators are listed. The caller then gets the rifle numbers instead of an
        // error. A new enumerator without a row would end here too, without notice.
        return kinds.front();
    }

    // Holds no Tactical weapon, in line with the null mwClass of that family. Adding one here
    // requires a class name in kind() first.
    static const std::vector<WeaponModel>& mwWeapons() {
        using K = WeaponKind;
        // The two variants at the end repeat the code, kind, burst and modePattern of their base
        // weapons, Talvek 9 and Pell 38. A change to a base row has to be copied into its variant
        // by hand, as nothing links them at run time.
        static const std::vector<WeaponModel> list{
            {"Talvek 9", "TALVEK9", K::Rifle, 0, 1},
            {"Brenna AR", "BRENNAAR", K::Rifle, 0, 0},
            {"Korsa-5", "KORSA5", K::Rifle, 0, 2},
            {"Vantor C2", "VANTORC2", K::Rifle, 3, 0},
            {"Pell 38", "PELL38", K::Smg, 0, 1},
            {"Quillon SMG", "QUILLON", K::Smg, 0, 0},
            {"Rasko 7", "RASKO7", K::Smg, 0, 2},
            {"Ivet Compact", "IVETC", K::Smg, 0, 1},
            {"Dorrow 8", "DORROW8", K::Shotgun, 0, 0},
            {"Halber Pump", "HALBERP", K::Shotgun, 0, 1},
            {"Crane Auto", "CRANEAUTO", K::Shotgun, 0, 0},
            {"Mavren 72", "MAVREN72", K::Lmg, 0, 2},
            {"Ostrik LX", "OSTRIKLX", K::Lmg, 0, 1},
            {"Gundar Belt", "GUNDAR", K::Lmg, 0, 0},
            {"Selvik DMR", "SELVIK", K::Marksman, 0, 1},
            {"Arlow R6", "ARLOWR6", K::Marksman, 3, 0},
            {"Tarnhold", "TARNHOLD", K::Sniper, 0, 2},
            {"Wrenfield HX", "WRENHX", K::Sniper, 0, 3},
            {"Pikk 9", "PIKK9", K::Pistol, 0, 0},
            {"Moravel", "MORAVEL", K::Pistol, 0, 1},
            {"Talvek 9 Stub", "TALVEK9", K::Rifle, 0, 1, "TALVEK9", "STB", "3-Barrel",
             "Stub Barrel"},
            {"Pell 38 Drum", "PELL38", K::Smg, 0, 1, "PELL38", "DRM", "7-Ammunition",
             "Drum Magazine"},
        };
        return list;
    }

    // Holds no Marksman weapon, because that family has a null cwClass. The codes must stay
    // different from those in mwWeapons(), or isCwModel() would claim an MW weapon.
    static const std::vector<WeaponModel>& cwWeapons() {
        using K = WeaponKind;
        // Bursts are not always of three: Brill 19 fires four bullets per burst. Varga AR Long is
        // the variant here and mirrors the Varga AR row.
        static const std::vector<WeaponModel> list{
            {"Varga AR", "VARGA", K::Rifle, 0, 1},
            {"Holm 21", "HOLM21", K::Rifle, 0, 0},
            {"Oberon K", "OBERONK", K::Rifle, 0, 1},
            {"Tessaly 52", "TESSALY52", K::Rifle, 0, 0},
            {"Lintz SMG", "LINTZ", K::Smg, 0, 1},
            {"Ferro 11", "FERRO11", K::Smg, 0, 0},
            {"Nadir PDW", "NADIR", K::Smg, 0, 1},
            {"Sorrel 9", "SORREL9", K::Smg, 0, 0},
            {"Kessen T3", "KESSENT3", K::Tactical, 3, 1},
            {"Alder Semi", "ALDER", K::Tactical, 0, 0},
            {"Brill 19", "BRILL19", K::Tactical, 4, 0},
            {"Strand 93", "STRAND93", K::Lmg, 0, 1},
            {"Morwen LMG", "MORWEN", K::Lmg, 0, 0},
            {"Pelorin", "PELORIN", K::Sniper, 0, 1},
            {"Lark LR", "LARKLR", K::Sniper, 0, 0},
            {"Hollis Auto", "HOLLIS", K::Shotgun, 0, 1},
            {"Garth SxS", "GARTH", K::Shotgun, 0, 0},
            {"Tamsin 9", "TAMSIN9", K::Pistol, 0, 1},
            {"Dray Revolver", "DRAY", K::Pistol, 0, 0},
            {"Quinta Burst", "QUINTA", K::Pistol, 3, 1},
            {"Varga AR Long", "VARGA", K::Rifle, 0, 1, "VARGA", "LB", "3-Barrel", "Long Barrel"},
        };
        return list;
    }

    // Decides by code alone and ignores name and kind, so a copied or partly filled model works as
    // long as its code is set. A variant counts as CW through the code it shares with its base. A
    // code found in neither list gives false, the same answer as for an MW weapon.
    static bool isCwModel(const WeaponModel& m) {
        for (const WeaponModel& c : cwWeapons()) {
            if (c.code == m.code) {
                return true;
            }
        }
        return false;
    }

    // Slots in order 1 to 8.
    static const std::vector<std::string>& mwSlots() {
        // The index is the slot number minus one. Numbers do not carry over between games: Muzzle
        // is slot 1 here and slot 2 in cwSlots(), Optic is 4 here and 1 there.
        static const std::vector<std::string> s{"Muzzle", "Laser",       "Barrel",     "Optic",
                                                "Stock",  "Underbarrel", "Ammunition", "Rear Grip"};
        return s;
    }
    static const std::vector<std::string>& cwSlots() {
        // Magazine, Handle and Body exist only in this list, in place of Laser, Ammunition and
        // Rear Grip. Each name in both lists has an entry in slot(); a new one needs an entry too,
        // or its lookup falls back to Muzzle.
        static const std::vector<std::string> s{"Optic",       "Muzzle",   "Barrel", "Body",
                                                "Underbarrel", "Magazine", "Handle", "Stock"};
        return s;
    }

    // Matches the whole text, including case. A numbered form such as 3-Barrel finds nothing, so
    // cut off the number and the dash before the call.
    static const SlotModel& slot(const std::string& type) {
        // Attachment names repeat between types. Rear Grip and Handle list the same seven names
        // but not the same effects, and Extended Mag is in both Ammunition and Magazine, so an
        // attachment is identified by type and name together. Some ranges span 100, such as
        // ReloadSpeed with 90 to 125, so that stat can go either way or, at exactly 100, not
        // change at all.
        static const std::vector<SlotModel> slots{
            {"Muzzle",
             {"Hush Suppressor", "Tamer Brake", "Flash Guard", "Wide Compensator", "Port Cap",
              "Pin Brake", "Quell Can", "Splitter Tip"},
             {{"VerticalRecoilControl", 84, 95},
              {"HorizontalRecoilControl", 84, 95},
              {"ADSSpeed", 102, 108},
              {"Range", 105, 115},
              {"VelocityMPS", 105, 118},
              {"RadarSignatureFade", 60, 85},
              {"SprintToFire", 102, 105}}},
            {"Laser",
             {"Pinpoint Laser", "Tac Beam", "Dot Emitter", "Low-Glow Laser", "Strobe Light",
              "Twin Beam", "Ridge Laser"},
             {{"HipfireAccuracy", 72, 90},
              {"ADSSpeed", 90, 97},
              {"SprintToFire", 92, 97},
              {"AimFlinchStability", 90, 96}},
             "Visible laser when aiming"},
            {"Barrel",
             {"Stub Barrel", "Field Barrel", "Long Match Barrel", "Fluted Barrel", "Heavy Barrel",
              "Ported Barrel", "Carbine Barrel", "Long Barrel"},
             {{"Range", 108, 130},
              {"VelocityMPS", 108, 125},
              {"ADSSpeed", 103, 112},
              {"MovementSpeedMPM", 95, 99},
              {"VerticalRecoilControl", 90, 97},
              {"Damage", 102, 106},
              {"RPM", 103, 108},
              {"HipfireAccuracy", 105, 112}}},
            {"Optic",
             {"Clear Dot", "Halo Sight", "Ridge 3x", "Pane Reflex", "Frame Holo", "Kite 4x",
              "Thermal Lens", "Wide Reflex"},
             {{"ADSSpeed", 102, 110},
              {"IdleSwayControl", 94, 99},
              {"ADSMovementSpeedMPM", 96, 99}}},
            {"Stock",
             {"No Stock", "Skeleton Stock", "Padded Stock", "Folding Stock", "Heavy Stock",
              "Wire Stock", "Raider Stock"},
             {{"ADSMovementSpeedMPM", 104, 120},
              {"IdleSwayControl", 105, 125},
              {"SprintToFire", 92, 97},
              {"ADSSpeed", 93, 98},
              {"VerticalRecoilControl", 104, 112},
              {"MovementSpeedMPM", 101, 104}}},
            {"Underbarrel",
             {"Angled Grip", "Vertical Grip", "Stub Grip", "Bipod", "Hand Stop", "Ranger Grip",
              "Field Grip"},
             {{"VerticalRecoilControl", 86, 95},
              {"HorizontalRecoilControl", 84, 95},
              {"ADSSpeed", 103, 110},
              {"AimFlinchStability", 85, 95},
              {"ADSMovementSpeedMPM", 94, 98},
              {"IdleSwayControl", 90, 96}}},
            {"Ammunition",
             {"Extended Mag", "Fast Mag", "Drum Magazine", "Hollow Rounds", "Long Mag",
              "Quick Loader", "Heavy Rounds"},
             {{"Mag", 130, 200},
              {"ReloadSpeed", 90, 125},
              {"TacticalReload", 90, 125},
              {"ADSSpeed", 102, 106},
              {"MovementSpeedMPM", 96, 99},
              {"Damage", 103, 108},
              {"VelocityMPS", 110, 120}}},
            {"Magazine",
             {"Extended Mag", "Fast Mag", "Drum Magazine", "Long Mag", "Twin Mag", "Quick Loader",
              "Light Mag"},
             {{"Mag", 130, 200},
              {"ReloadSpeed", 90, 125},
              {"TacticalReload", 90, 125},
              {"ADSSpeed", 102, 106},
              {"MovementSpeedMPM", 96, 99},
              {"StartingAmmo", 120, 150}}},
            {"Rear Grip",
             {"Grit Tape", "Rubber Wrap", "Stipple Grip", "Cord Wrap", "Ridge Grip", "Soft Grip",
              "Claw Grip"},
             {{"AimFlinchStability", 80, 92},
              {"SprintToFire", 92, 97},
              {"ADSSpeed", 94, 98},
              {"IdleSwayControl", 90, 96},
              {"HorizontalRecoilControl", 94, 98}}},
            {"Handle",
             {"Grit Tape", "Rubber Wrap", "Stipple Grip", "Cord Wrap", "Ridge Grip", "Soft Grip",
              "Claw Grip"},
             {{"AimFlinchStability", 80, 92},
              {"SprintToFire", 92, 97},
              {"ADSSpeed", 94, 98},
              {"ShootingMovementSpeed", 103, 108}}},
            {"Body",
             {"Light Frame", "Rapid Bolt", "Heavy Frame", "Cold Trigger", "Match Trigger",
              "Spring Set", "Slim Body"},
             {{"RPM", 104, 110},
              {"Damage", 102, 108},
              {"ADSSpeed", 96, 104},
              {"VerticalRecoilControl", 104, 110},
              {"SlideSpeed", 103, 110}}},
        };
        for (const SlotModel& s : slots) {
            if (s.type == type) {
                return s;
            }
        }
        // An unknown type gets the Muzzle entry instead of an error. A caller that has to notice
        // this can compare the type of the result with the one it asked for.
        return slots.front();
    }

    static const std::vector<std::string>& makers() {
        // The brackets are part of each text, so a caller must not add its own. One name contains
        // an ampersand, which needs escaping in HTML or XML.
        static const std::vector<std::string> m{"(Orvane)", "(Kettleby)", "(Stroud Works)",
                                                "(Halloway)", "(Brisk & Pike)"};
        return m;
    }
    // The texts do not say that they are advantages; only the list they come from does. A caller
    // that mixes them with badEffects() has to keep track of the source.
    static const std::vector<std::string>& goodEffects() {
        static const std::vector<std::string> e{
            "Quieter footsteps", "Hidden from radar when firing", "Faster weapon swap",
            "Steadier aim while moving", "Faster mantle"};
        return e;
    }
    static const std::vector<std::string>& badEffects() {
        static const std::vector<std::string> e{"Louder sprinting", "Scope glint",
                                                "Slower weapon swap", "Heavier flinch when hit"};
        return e;
    }
    // Free texts without a colour prefix: carried, never summarised.
    static const std::vector<std::string>& plainEffects() {
        // One text contains bold tags, so it has to be shown as rich text or have its tags
        // removed.
        static const std::vector<std::string> e{
            "Unlocks at weapon level 12", "Reticle: <b>dot</b> or <b>ring</b>", "Paint job only"};
        return e;
    }

    static const std::vector<std::string>& camoChallenges() {
        // {0} marks the place for a number; with 25 the first text becomes Get 25 kills. One text
        // has a fixed 3 of its own, in 3 seconds, so a goal read back from a finished text must be
        // taken from the first number, not the last.
        static const std::vector<std::string> c{
            "Get {0} kills",
            "Get {0} kills while aiming down sights",
            "Get {0} headshots",
            "Get {0} kills from behind cover",
            "Get {0} kills while crouched",
            "Get {0} longshot kills",
            "Get {0} double kills",
            "Get {0} kills within 3 seconds of sprinting",
            "Get {0} kills without dying",
            "Get {0} kills while your health is low",
        };
        return c;
    }
    static const std::vector<std::string>& zombieChallenges() {
        // The first text is the same as the first one in camoChallenges(), so a text alone does
        // not tell which list it came from.
        static const std::vector<std::string> c{
            "Get {0} kills",
            "Get {0} critical kills",
            "Get {0} kills on special enemies",
            "Get {0} kills on elite enemies",
            "Get {0} multi-kills",
            "Get {0} kills from a distance",
            "Get {0} kills while a power-up is active",
        };
        return c;
    }
    static const std::vector<std::vector<std::string>>& ladders() {
        // Each ladder starts at 0 and rises strictly to its last step, the one that completes a
        // challenge. The 0 counts as an entry, so 0, 3, 6, 10 has four entries but only three
        // goals. Lengths run from four to six, so use the size of the ladder at hand. The steps
        // are texts: convert them before comparing, because as text 100 sorts before 25.
        static const std::vector<std::vector<std::string>> l{
            {"0", "10", "25", "50", "100"},          {"0", "5", "10", "15", "20", "25"},
            {"0", "25", "50", "75", "100", "150"},   {"0", "3", "6", "10"},
            {"0", "50", "100", "200", "300", "500"}, {"0", "1", "2", "3", "4", "5"},
        };
        return l;
    }

    // Entries of one game stand together, and within a game so do those of one category. Code that
    // starts a new group whenever the value changes depends on this, so insert a new menu beside
    // its category.
    static const std::vector<MenuModel>& menus() {
        // The texts contain markup (b, i and color tags) and line breaks. One also has en dashes,
        // so the file must be saved and compiled as UTF-8 for them to come out right.
        static const std::vector<MenuModel> m{
            // MW
            {"MW",
             "MW-01",
             "Weapon Basics",
             "Reading a stat card",
             "What every number on the card means",
             "Blue1",
             "",
             "Lantern",
             {{"The header", "Name, class and picture", "",
               "The top of the card shows the weapon's <b>name</b> and <b>class</b>. Tap a slot "
               "below it to try attachments; every stat updates at once."},
              {"Stat lines", "Base value and change", "",
               "Each line shows the base value, the unit and the change from your attachments. "
               "<color=#117722>Green</color> helps you, <color=#FE6043>red</color> hurts."},
              {"Damage tables", "One column per range band", "",
               "The tables list damage, shots to kill, time to kill and damage per second for each "
               "range band.\nPick body options in the stat options panel."}}},
            {"MW",
             "MW-02",
             "Weapon Basics",
             "Range bands",
             "How damage falls off with distance",
             "Red1",
             "",
             "Crosshair",
             {{"What a band is", "Distance in metres", "",
               "A range band is a stretch of distance with one damage value. Past its end the "
               "next band takes over."},
              {"Barrels and range", "Stretching the bands", "",
               "A range attachment stretches <i>both ends</i> of every band by the same factor: "
               "+20% turns 0–30 m into 0–36 m."}}},
            {"MW",
             "MW-03",
             "Field Tips",
             "Movement",
             "Slide, mantle and strafe",
             "Yellow1",
             "",
             "Boot",
             {{"Strafing", "Move while aiming", "",
               "Aiming movement speed decides how fast you strafe while aiming down sights."},
              {"Sprint to fire", "The first shot after a sprint", "",
               "Light stocks and grips shorten the time from sprint to the first shot."},
              {"Slides", "Breaking line of sight", "",
               "Slide into cover before reloading; a reload cancel gets you shooting sooner."}}},
            {"MW",
             "MW-04",
             "Battle Maps",
             "Harrowgate",
             "Supply caches and towers",
             "MapBlue1",
             "Harrowgate",
             "Compass",
             {{"Supply caches", "Where the crates are", "Caches",
               "Caches respawn every round. The markers show the usual spots."},
              {"Towers", "High ground", "Towers",
               "Three towers overlook the square. Climb the north one for the longest sight "
               "lines."}}},
            {"MW",
             "MW-05",
             "Battle Maps",
             "Saltmarsh",
             "Flooded lanes and bridges",
             "MapRed1",
             "Saltmarsh",
             "Anchor",
             {{"Bridges", "Crossing points", "Bridges",
               "Only four bridges cross the marsh. Hold one and the enemy must swim."},
              {"Flood lanes", "Wading routes", "Lanes",
               "Wading slows you down; keep to the raised paths marked in blue."}}},
            {"MW",
             "MW-06",
             "Battle Maps",
             "Kilnworth",
             "Factories and rooftops",
             "MapYellow1",
             "Kilnworth",
             "Wrench",
             {{"Rooftops", "Routes across the roofs", "Roofs",
               "The kiln roofs connect the east and west yards."}}},
            // CW
            {"CW",
             "CW-01",
             "Loadout Craft",
             "Eight-slot builds",
             "Using every slot well",
             "Red1",
             "",
             "Gear",
             {{"No limit", "Fill every slot", "",
               "Here a loadout may hold an attachment in every slot. Watch the <b>ADS time</b> "
               "grow as you add parts."},
              {"Balanced builds", "Recoil first", "",
               "Start with the muzzle and the underbarrel, then trade speed for control."}}},
            {"CW",
             "CW-02",
             "Loadout Craft",
             "Burst rifles",
             "Timing your bursts",
             "Blue1",
             "",
             "Bolt",
             {{"Burst timing", "Bursts per minute", "",
               "A burst weapon fires a fixed number of bullets per pull. Its time to kill counts "
               "whole bursts plus the shots of the last one."},
              {"Reading BPM", "Bursts, not bullets", "",
               "Bursts per minute only applies to burst weapons; the fire rate is the rate inside "
               "a burst."}}},
            {"CW",
             "CW-03",
             "Zombies Survival",
             "First rounds",
             "Spending your first points",
             "Yellow1",
             "",
             "Owl",
             {{"Round one", "Save your points", "",
               "Open one door early and keep the rest of your points for a wall weapon."},
              {"Critical hits", "Aim high", "",
               "Critical kills are head hits. They count for the zombies camo ladders."}}},
            {"CW",
             "CW-04",
             "Outposts",
             "Verdance",
             "Greenhouses and canals",
             "MapRed1",
             "Verdance",
             "Leaf",
             {{"Greenhouses", "Glass and cover", "Greenhouses",
               "The glass breaks: do not trust it as cover."},
              {"Canals", "Boat routes", "Canals", "Boats wait at the marked docks."}}},
            {"CW",
             "CW-05",
             "Outposts",
             "Gloamport",
             "Cranes and containers",
             "MapYellow1",
             "Gloamport",
             "Anchor",
             {{"Cranes", "Sniper perches", "Cranes",
               "Two cranes overlook the container yard. Each has one ladder."}}},
            {"CW",
             "CW-06",
             "Outposts",
             "Ridgeback",
             "Cliff roads and tunnels",
             "MapBlue1",
             "Ridgeback",
             "Mountain",
             {{"Tunnels", "Under the ridge", "Tunnels",
               "The tunnels link both spawns; expect close fights."},
              {"Cliff road", "The long way round", "Road",
               "The cliff road is open ground; bring a long barrel."}}},
            // WZ
            {"WZ",
             "WZ-01",
             "Drop Zones",
             "Where to land",
             "Quiet and busy zones",
             "Yellow1",
             "",
             "Parachute",
             {{"Quiet zones", "Loot in peace", "",
               "Outlying farms have less loot but fewer players."},
              {"Busy zones", "Fight early", "",
               "The harbour and the old town draw most squads in the first minute."}}},
            {"WZ",
             "WZ-02",
             "Economy",
             "Cash and contracts",
             "Earning early",
             "Blue1",
             "",
             "Coin",
             {{"Contracts", "Which to take", "",
               "Scavenger contracts pay steadily; bounty contracts pay more but reveal you."}}},
            {"WZ",
             "WZ-03",
             "Economy",
             "Buy stations",
             "What to buy first",
             "Red1",
             "",
             "Cart",
             {{"First purchase", "Armour or loadout", "",
               "With little cash, buy armour plates first; the loadout drop can wait."},
              {"Team buys", "Pooling cash", "",
               "Drop cash for a squad mate so that one of you can afford the loadout."}}},
            {"WZ",
             "WZ-04",
             "Island Maps",
             "Ashfall",
             "The full island",
             "MapYellow1",
             "Ashfall",
             "Volcano",
             {{"Hot zones", "Where the fights are", "Hot",
               "The markers show the places that fill up first."},
              {"Exits", "Leaving the gas", "Exits",
               "Zip lines and roads out of the crater, marked by colour."}}},
            {"WZ",
             "WZ-05",
             "Island Maps",
             "Harrowgate",
             "Supply caches and towers",
             "MapBlue1",
             "Harrowgate",
             "Compass",
             {{"Big caches", "Warzone cache spots", "WZ Caches",
               "In the large mode the caches hold armour and cash."}}},
            {"WZ",
             "WZ-06",
             "Island Maps",
             "Saltmarsh",
             "Flooded lanes",
             "MapRed1",
             "Saltmarsh",
             "Anchor",
             {{"Boat drops", "Where boats wait", "Boats",
               "Boats spawn at the marked docks at the start of each match."}}},
            // ALL
            {"ALL",
             "ALL-01",
             "Getting Started",
             "Using Zorvik",
             "Cards, charts and camos",
             "Blue1",
             "",
             "Star",
             {{"Pick a game", "The three game buttons", "",
               "Choose a game on the home screen. Weapons, camos and guides follow your choice."},
              {"Stat cards", "Open a weapon", "",
               "Tap a weapon in the list to open its stat card, then tap a slot to add an "
               "attachment."},
              {"Saving", "Loadouts and charts", "",
               "Saved loadouts and stat charts stay on this device; they show up in quick access "
               "on the home screen."}}},
            {"ALL",
             "ALL-02",
             "Getting Started",
             "Comparing weapons",
             "Side by side and on graphs",
             "Red1",
             "",
             "Scale",
             {{"Compare", "Pick a main weapon", "",
               "The comparison shows each stat of every weapon and its difference from the main "
               "weapon."},
              {"Graphs", "Time to kill over range", "",
               "The graph draws the time to kill of every compared weapon over distance."}}},
            {"ALL",
             "ALL-03",
             "Getting Started",
             "Camo tracking",
             "Mark favourites",
             "Yellow1",
             "",
             "Flag",
             {{"Progress", "Tap a step", "",
               "Tap the step you have reached in a challenge; the last step completes it."},
              {"Favourites", "On the home screen", "",
               "Mark a weapon as favourite to see its camo card on the home screen."}}},
            {"ALL",
             "ALL-04",
             "Training Grounds",
             "Proving range",
             "Practice targets",
             "MapBlue1",
             "Proving",
             "Target",
             {{"Target lanes", "Distances", "Lanes",
               "Each lane has targets at marked distances: use them to feel the range bands."}}},
            {"ALL",
             "ALL-05",
             "Training Grounds",
             "Drill yard",
             "Squad drills",
             "MapRed1",
             "Drillyard",
             "Helmet",
             {{"Drills", "Stations", "Stations", "Work through the stations in order."}}},
            {"ALL",
             "ALL-06",
             "Training Grounds",
             "Obstacle course",
             "Movement drills",
             "MapYellow1",
             "Obstacle",
             "Boot",
             {{"Course", "Checkpoints", "Checkpoints",
               "Run the course from the green start to the red finish."}}},
        };
        return m;
    }

    static const std::vector<MarkerLabel>& markerLabels() {
        // Colour words have no fixed pattern here: one label names two colours, one starts with a
        // capital and Spawn has none. Code that takes a colour from the text has to handle all
        // three cases.
        static const std::vector<MarkerLabel> l{
            {"green cache", "A supply cache; usually holds ammunition and a plate."},
            {"red danger", "Open ground watched from two sides."},
            {"yellow climb", "A ladder or pipe you can climb."},
            {"orange loot", "Loot room with a locked door."},
            {"blue exit", "A way out: zip line, boat or tunnel."},
            {"blue water, green bank", "Shallow crossing with cover on the far bank."},
            {"Red tower", "The old signal tower."},
            {"Spawn", "Where a team starts."},
        };
        return l;
    }

    // The app-update notes. Their numbers sort differently as text than as numbers (9 before
    // 10 as text), which is how the news page orders them.
    static const std::vector<AppUpdateModel>& appUpdates() {
        // Sorted as text from high to low, the numbers run 9, 8, 7, 6, 5, 12, 11, 10; sorted as
        // integers, 12 would come first. The field is an int, so text order needs a conversion
        // before comparing.
        static const std::vector<AppUpdateModel> u{
            {5, "Version 1.5", "October 2, 2026",
             "<size=60%>Camo tracker for zombies mode.<size=60%> Every weapon has its zombies "
             "ladder now.",
             "", false, false},
            {6, "Version 1.6", "October 16, 2026", "Compare up to <b>six</b> weapons side by side.",
             "The comparison keeps your loadouts and shows the differences from the main weapon.",
             true, true},
            {7, "Version 1.7", "October 30, 2026", "<size=60%>New map guides for Saltmarsh.", "",
             false, true},
            {8, "Version 1.8", "November 13, 2026",
             "Stat charts can be <i>saved</i> and reopened from the home screen.",
             "Charts rank every weapon of the chosen classes by one stat.", true, false},
            {9, "Version 1.9", "November 27, 2026",
             "Time-to-kill graphs now show every range band.",
             "Tap a weapon name under the graph to hide its line.", true, true},
            {10, "Version 1.10", "December 4, 2026",
             "<size=60%>Fixes:<size=60%> slider steps, camo card colours.", "", false, false},
            {11, "Version 1.11", "December 11, 2026",
             "Warzone weapons have their own list with all stats.",
             "Sleight-of-hand reload times are listed where the game has them.", true, true},
            {12, "Version 1.12", "December 23, 2026",
             "Offline demo content: the app works with no network.", "", false, true},
        };
        return u;
    }

    static const std::vector<QuestModel>& quests() {
        // Mode and category do not identify a quest, since the first two rows share both; the name
        // is what differs. The third and fourth texts are also separate things: subType Wins goes
        // with top ten finishes.
        static const std::vector<QuestModel> q{
            {"MP", "Weekly", "Marksman Week", "Kills", "longshot kills", 5, 3},
            {"MP", "Weekly", "Close Quarters", "Kills", "kills with a shotgun", 10, 3},
            {"ZOMBIES", "Seasonal", "Night Shift", "Rounds", "rounds survived", 10, 4},
            {"WZ", "Seasonal", "Island Hopper", "Wins", "top ten finishes", 1, 3},
        };
        return q;
    }
    static const std::vector<RewardModel>& rewards() {
        // Rarity is a word without a built-in rank, and sorting it as text gives Common, Epic,
        // Rare. An order by value needs its own mapping.
        static const std::vector<RewardModel> r{
            {"Sticker", "Lantern Sticker", "Common", "Lantern"},
            {"Calling Card", "Ridge at Dawn", "Rare", "Mountain"},
            {"Charm", "Brass Owl", "Epic", "Owl"},
            {"XP", "Double XP Token", "Common", ""},
        };
        return r;
    }
};

} // namespace zorvik
