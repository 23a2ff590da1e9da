/*
 * Builds the demo content set from the tables in DemoCatalog and numbers drawn from DemoRandom,
 * and can turn a finished set into its successor. generate() fills the weapon lists first, because
 * the camo lists are derived from the finished weapons, then adds guides, markers, notes and
 * trackers. Most values pass through set(), which finds a record's text field by its name, after
 * integer arithmetic in small units that decimal() turns into text. Random state is handed down by
 * reference, so the order of draws is part of the result: adding, removing or moving one changes
 * the values drawn after it from the same generator.
 */
#pragma once

#include "content/Definitions.h"
#include "content/LocalData.h"
#include "demo/tools/DemoCatalog.h"
#include "demo/tools/DemoRandom.h"

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The two inputs of a generated set. The seed reaches the content on two paths: through the root
// generator in generate() and directly in makeWeapon(), where each base weapon gets a generator of
// its own.
struct ContentOptions {
    std::uint64_t seed = 0x5A56'2026'1223'0001ull;
    // Number of copies of the weapon catalogue, the guide menus, the app-update notes and the
    // tracker steps. 1 gives the demo content set; larger values give benchmark fixtures of the
    // same shape (copies get numbered names, tags and IDs, so they stay unique).
    int scale = 1;
};

// Builds an invented but realistic content set: weapons of the three games with damage profiles
// over range bands and game modes, burst and fixed-attachment variants, attachments in eight
// slots, camo ladders, guide menus with map markers, app-update notes and tracker steps.
// The same options always give the same content, on every platform.
class ContentGenerator {
public:
    explicit ContentGenerator(ContentOptions options = {}) : m_options(options) {}

    // The version written into each set that generate() returns. Its VersionNumber has to differ
    // from the one in updateVersion(), since two sets count as the same when these texts are
    // equal.
    static Version version() {
        Version v;
        v.VersionNumber = "2026.12.23-demo";
        v.PublishDate = "December 23, 2026";
        return v;
    }

    // The version of the demo's update (the second version of the demo content).
    static Version updateVersion() {
        Version v;
        v.VersionNumber = "2027.01.02-demo";
        v.PublishDate = "January 2, 2027";
        return v;
    }

    // The demo's update of `data` (the demo content set): what a game update brings, so that a
    // second sync has something to show. In MW a fire-rate buff, a damage nerf in one band with
    // its range moved out, a mixed change, an attachment changed, a weapon added and one removed;
    // in CW and WZ a buff and a nerf each.
    static LocalData update(LocalData data) {
        // Besides the version, only the three weapon lists are edited; camos, guides, markers and
        // trackers pass through as they came in. The set is taken by value, so the edits are made
        // on this function's own object.
        data.version = updateVersion();
        // Finds a weapon by its exact tag and returns a reference into the list. Each tag asked
        // for below must exist, so a weapon renamed or dropped in the catalogue has to be changed
        // here too. The references end with the next change of the list's size, which is why the
        // edits through them come before the push_back and the erase.
        auto weapon = [](std::vector<Weapon>& list, std::string_view tag) -> Weapon& {
            for (Weapon& w : list) {
                if (w.WeaponTag == tag) {
                    return w;
                }
            }
            assert(false && "the update changes weapons of the demo content");
            return list.front();
        };
        // MW
        weapon(data.MW_Weapons, "BRENNAAR").RPM = "800";
        Weapon& talvek = weapon(data.MW_Weapons, "TALVEK9");
        for (DamageStat& band : talvek.DamageStats) {
            // The end of band 1 and the start of band 2 must be moved to the same value, or the
            // profile gets a gap or an overlap. Only the "MP CDL" rows change; rows of other modes
            // keep their old ranges.
            if (band.GameMode == "MP CDL" && band.Variation == "1") {
                band.DamageChest = "25.5";
                band.DamageStomach = "23";
                band.MaxRange = "31.1";
            } else if (band.GameMode == "MP CDL" && band.Variation == "2") {
                band.MinRange = "31.1";
            }
        }
        for (Attachment& attachment : talvek.Attachments) {
            if (attachment.AttachmentName == "Hush Suppressor") {
                attachment.VelocityMPS = "1.1";
                attachment.ADSSpeed = "1.06";
            }
        }
        Weapon& korsa = weapon(data.MW_Weapons, "KORSA5");
        korsa.ADSSpeed = "0.265";
        korsa.ReloadSpeed = "2.45";
        weapon(data.MW_Weapons, "PELL38").Mag = "38";
        // A copy, not a reference: the source weapon stays in the list unchanged, and the new one
        // starts with all its stats, damage rows and attachments.
        Weapon added = weapon(data.MW_Weapons, "QUILLON");
        added.WeaponTag = "SARN45";
        added.WeaponName = "Sarn 45";
        added.RPM = "860";
        // Taken before the new weapon is appended and before the removal below. With 12 weapons
        // ordered 1 to 12 the new one gets 13; removing first would give 12, which the last weapon
        // already has.
        added.Order = std::to_string(data.MW_Weapons.size() + 1);
        // Damage rows and attachments each repeat the tag of their weapon, so the copied ones must
        // be retagged or they would still name the source weapon.
        for (DamageStat& band : added.DamageStats) {
            band.WeaponTag = added.WeaponTag;
        }
        for (Attachment& attachment : added.Attachments) {
            attachment.WeaponTag = added.WeaponTag;
        }
        data.MW_Weapons.push_back(std::move(added));
        // Matches the displayed name exactly, so a weapon whose name has anything added to it
        // stays.
        std::erase_if(data.MW_Weapons, [](const Weapon& w) { return w.WeaponName == "Moravel"; });
        // CW
        weapon(data.CW_Weapons, "VARGA").RPM = "790";
        weapon(data.CW_Weapons, "HOLM21").ADSSpeed = "0.27";
        // WZ
        weapon(data.WZ_Weapons, "WZKORSA5").Mag = "45";
        weapon(data.WZ_Weapons, "WZPELL38").SprintToFire = "0.3";
        return data;
    }

    // Draws from separate forks of the root: 1 and 3 for copy 0, 17 and 19 for copy 1, and 2 for
    // the camos. The step of 16 keeps the fork numbers of different copies apart. With a scale of
    // 0 or less neither loop runs, and the set holds its version and empty lists.
    LocalData generate() const {
        LocalData data;
        data.version = version();
        DemoRandom root(m_options.seed);
        for (int copy = 0; copy < m_options.scale; ++copy) {
            DemoRandom rng = root.fork(static_cast<std::uint64_t>(copy) * 16 + 1);
            // The three calls share one generator, which addWeapons() passes on for the
            // attachments. A change in the number of attachment draws for MW therefore also
            // changes the attachments of CW and WZ in the same copy.
            addWeapons(data.MW_Weapons, Game::MW, copy, rng);
            addWeapons(data.CW_Weapons, Game::CW, copy, rng);
            addWeapons(data.WZ_Weapons, Game::WZ, copy, rng);
        }
        // Camos are made once, after the weapons of all copies are in place, so one call covers
        // the whole list and its numbering runs through all copies. The three calls share a
        // generator, so their order matters.
        DemoRandom camoRng = root.fork(2);
        addCamos(data.MW_Camos, data.MW_Weapons, CamoList::MW, camoRng);
        addCamos(data.CW_Camos, data.CW_Weapons, CamoList::CW, camoRng);
        // Zombies has no weapon list of its own: it goes over the CW weapons again with other
        // labels and challenges.
        addCamos(data.CW_CamosZM, data.CW_Weapons, CamoList::CWZombies, camoRng);
        for (int copy = 0; copy < m_options.scale; ++copy) {
            DemoRandom rng = root.fork(static_cast<std::uint64_t>(copy) * 16 + 3);
            addGuideMenus(data, copy, rng);
            addAppUpdates(data.Guides, copy);
            addTrackers(data.Trackers, copy, rng);
        }
        return data;
    }

private:
    enum class Game { MW, CW, WZ };
    enum class CamoList { MW, CW, CWZombies };

    // Sets the text field `name` of `record`; the name must be a field of the record.
    template <class R>
    static void set(R& record, std::string_view name, std::string value) {
        // The lookup gives null for a name that is not a field. With assertions on this stops the
        // program; without them the value is dropped, so a misspelled name shows up only as an
        // empty field.
        Text* field = R::fieldTable().text(record, name);
        assert(field && "generator writes record fields only");
        if (field) {
            *field = value;
        }
    }

    // `value` / 10^decimals as decimal text without trailing zeros ("28.50" gives "28.5").
    static std::string decimal(long long value, int decimals) {
        // The sign is split off first so that division and remainder work on the magnitude: -50
        // with 2 decimals becomes "-0.5", although its whole part is 0.
        bool negative = value < 0;
        unsigned long long v = negative ? static_cast<unsigned long long>(-value)
                                        : static_cast<unsigned long long>(value);
        unsigned long long unit = 1;
        for (int i = 0; i < decimals; ++i) {
            unit *= 10;
        }
        std::string out = negative ? "-" : "";
        out += std::to_string(v / unit);
        std::string fraction = std::to_string(v % unit);
        // Restores the zeros in front that to_string() leaves out: 1005 with 2 decimals has the
        // remainder 5, which becomes "05" and gives "10.05", not "10.5". `decimals` must be at
        // least 1, because the remainder's text has at least one digit and the pad length is
        // unsigned.
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.pop_back();
        }
        // When all fraction digits were zeros the point is left out as well: 300 with 2 decimals
        // gives "3".
        if (!fraction.empty()) {
            out += '.';
            out += fraction;
        }
        return out;
    }

    // Keeps names and tags of repeated catalogue copies apart. Copy 0 stays as it is and copy 1
    // gets the number 2, so "ABC" with "_" gives "ABC" and then "ABC_2".
    static std::string suffixed(std::string_view base, int copy, std::string_view separator) {
        std::string s(base);
        if (copy > 0) {
            s += separator;
            s += std::to_string(copy + 1);
        }
        return s;
    }

    // The same kind of weapon can have a different class name in each game, so the name is chosen
    // by the game the record is made for, not by the game the model comes from.
    static const char* className(const KindModel& kind, Game game) {
        switch (game) {
        case Game::MW:
            return kind.mwClass;
        case Game::CW:
            return kind.cwClass;
        case Game::WZ:
            return kind.wzClass;
        }
        return "";
    }

    // Damage in tenths for a body part, scaled by percent and rounded to half points.
    static long long scaledDamage(long long tenths, int percent) {
        // Rounds to the nearest multiple of 5 tenths by adding 2 before the division: 287 gives
        // 289 / 5 = 57 and so 285 (28.5), while 288 gives 290 / 5 = 58 and so 290 (29). This holds
        // for values of zero and above.
        long long v = tenths * percent / 100;
        return (v + 2) / 5 * 5;
    }

    // Picks the models for one game, pairs each variant with its base model and appends one weapon
    // per model. `rng` is used only for the attachments; stats and damage come from a generator
    // that makeWeapon() creates.
    void addWeapons(std::vector<Weapon>& out, Game game, int copy, DemoRandom& rng) const {
        std::vector<WeaponModel> models;
        if (game == Game::WZ) {
            // Warzone carries a selection of the weapons of both other games under "WZ" tags.
            const auto& mw = DemoCatalog::mwWeapons();
            const auto& cw = DemoCatalog::cwWeapons();
            for (std::size_t i = 0; i < mw.size(); ++i) {
                // Every second model is taken by its position in the catalogue, and variants are
                // taken wherever they stand. Inserting a model therefore shifts which later ones
                // are in the WZ selection.
                if (i % 2 == 0 || !mw[i].variantOf.empty()) {
                    models.push_back(mw[i]);
                }
            }
            for (std::size_t i = 0; i < cw.size(); ++i) {
                if (i % 2 == 0 || !cw[i].variantOf.empty()) {
                    models.push_back(cw[i]);
                }
            }
        } else {
            models = game == Game::MW ? DemoCatalog::mwWeapons() : DemoCatalog::cwWeapons();
        }
        int index = 0;
        for (const WeaponModel& model : models) {
            // A model is its own base unless it names another one that is in the selected list. A
            // variant whose base was not selected stays its own base, so its own code and kind are
            // used. The pointers lead into `models`, which must not change during this loop.
            const WeaponModel* base = &model;
            if (!model.variantOf.empty()) {
                for (const WeaponModel& m : models) {
                    if (m.variantOf.empty() && m.code == model.variantOf) {
                        base = &m;
                    }
                }
            }
            // Asked of the base model, so a variant gets the same set of slots as its base weapon.
            bool fromCw = DemoCatalog::isCwModel(*base);
            out.push_back(makeWeapon(model, *base, game, fromCw, copy, index++, rng));
        }
    }

    // Makes one complete weapon: names, stats, damage profiles, attachments. Code, kind, burst and
    // mode pattern come from `base`; name, tag suffix and built-in attachment come from `model`.
    // For a weapon that is not a variant both are the same model.
    Weapon makeWeapon(const WeaponModel& model, const WeaponModel& base, Game game, bool fromCw,
                      int copy, int index, DemoRandom& rng) const {
        const KindModel& kind = DemoCatalog::kind(base.kind);
        // A variant shares its base weapon's numbers: draw them from a generator seeded by the
        // base weapon, then let the variant's built-in attachment change a few.
        DemoRandom wr =
            DemoRandom(m_options.seed)
                .fork(DemoRandom::hash(base.code) ^ (static_cast<std::uint64_t>(game) << 40) ^
                      (static_cast<std::uint64_t>(copy) << 48));
        // The generator above depends on the seed, base code, game and copy, with game and copy at
        // separate bit positions (40 and 48). A weapon and its variant thus start from the same
        // state. They stay in step only if both make the same draws from `wr`, so nothing in a
        // branch for variants may draw from it.
        Weapon w;
        std::string prefix = game == Game::WZ ? "WZ" : "";
        std::string code = suffixed(base.code, copy, "_");
        std::string tag = prefix + code;
        if (!model.variantOf.empty()) {
            tag += "-";
            tag += model.variantSuffix;
        }
        w.WeaponTag = tag;
        w.WeaponName = suffixed(model.name, copy, " Mk ");
        w.WeaponClass = className(kind, game);
        if (!model.variantOf.empty()) {
            w.AttachmentType = model.builtInType;
            w.AttachmentName = model.builtInName;
        }
        // Each copy gets its own block of a thousand numbers: the first weapon of copy 0 has 1,
        // that of copy 1 has 1001. The numbers stay unique as long as a copy has at most 1000
        // weapons in a list.
        w.Order = std::to_string(index + 1 + copy * 1000);

        bool cwStats = game != Game::MW;  // CW and WZ show the CW-only stats
        bool sohStats = game != Game::CW; // MW and WZ show the sleight-of-hand reloads
        // Dividing and multiplying again in integers cuts down to a multiple of 5: 733 becomes
        // 730. The lines below use the same step with 5 or 10.
        int rpm = wr.range(kind.rpmLo, kind.rpmHi) / 5 * 5;
        int burstTimeMs = 0;
        if (base.burst > 0) {
            // Replaces the rate of the weapon's kind with a faster one within the burst. The time
            // of a burst is the gaps between its shots plus a pause: at 900 RPM a shot takes 66
            // ms, so 3 shots and a pause of 200 ms give 332, cut to 330 ms, which BPM shows as
            // 60000 / 330 = 181.
            rpm = wr.range(820, 1100) / 10 * 10;
            int shotMs = 60000 / rpm;
            burstTimeMs = (shotMs * (base.burst - 1) + wr.range(160, 260)) / 10 * 10;
        }
        int velocity = wr.range(kind.velocityLo, kind.velocityHi) / 5 * 5;
        // Whole units; the hundredths are drawn at each use. A value of 300 gives 300.xx for
        // movement, 420.xx for sprinting, 210.xx while shooting and 165.xx while aiming.
        int move = wr.range(kind.moveLo, kind.moveHi);
        // Aim and reload times are kept in milliseconds and written with 3 decimals, so 250 is
        // shown as "0.25".
        int ads = wr.range(kind.adsLo, kind.adsHi);
        int reload = wr.range(kind.reloadLo, kind.reloadHi) / 10 * 10;
        int mag = wr.range(kind.magLo, kind.magHi);
        if (!model.variantOf.empty()) {
            // The built-in part: a short barrel fires faster and moves quicker; a large
            // magazine holds more and reloads slower.
            if (model.builtInType.starts_with("3-")) {
                // Whole percentages are applied before cutting to the step: 730 gives 788 and then
                // 785. The multiplication has to come first, since 108 / 100 alone would be 1 in
                // integers.
                rpm = rpm * 108 / 100 / 5 * 5;
                move += 6;
                ads -= 15;
                velocity = velocity * 85 / 100 / 5 * 5;
            } else {
                // Any built-in type that does not start with "3-" is treated as a large magazine.
                // The doubled size also raises the starting ammo and the capacity, which are
                // calculated from `mag` further down.
                mag = mag * 2;
                reload = reload * 125 / 100 / 10 * 10;
                ads += 25;
            }
        }
        // Drawn for each game, though MW leaves the ammo fields empty. With a magazine of 30 and 4
        // held, the starting ammo is 30 * 5 = 150 and the capacity 30 * 6 = 180.
        int magsHeld = wr.range(3, 5);
        set(w, "RPM", std::to_string(rpm));
        set(w, "BPM", burstTimeMs > 0 ? std::to_string(60000 / burstTimeMs) : "");
        set(w, "TriggerDelay", kind.triggerDelayMs > 0 ? decimal(kind.triggerDelayMs, 3) : "0");
        set(w, "VelocityMPS", std::to_string(velocity));
        set(w, "VehicleDamage", cwStats ? decimal(wr.range(8, 16), 1) : "");
        set(w, "MeleeAttackSpeed", cwStats ? decimal(wr.range(520, 900), 3) : "");
        set(w, "MovementSpeedMPM", decimal(move * 100 + wr.range(0, 99), 2));
        set(w, "SprintSpeed", decimal(move * 140 + wr.range(0, 99), 2));
        set(w, "ShootingMovementSpeed", cwStats ? decimal(move * 70 + wr.range(0, 99), 2) : "");
        set(w, "SprintToFire", decimal(wr.range(kind.sprintLo, kind.sprintHi), 3));
        set(w, "ADSMovementSpeedMPM", decimal(move * 55 + wr.range(0, 99), 2));
        set(w, "ADSSpeed", decimal(ads, 3));
        set(w, "ADSZoom", "");
        set(w, "VerticalRecoilControl", decimal(wr.range(kind.recoilLo, kind.recoilHi), 2));
        set(w, "HorizontalRecoilControl",
            decimal(wr.range(kind.recoilLo, kind.recoilHi) * wr.range(35, 60) / 100, 2));
        set(w, "CenteringSpeed", cwStats ? decimal(wr.range(180, 520), 2) : "");
        set(w, "IdleSwayControl", decimal(wr.range(90, 320), 2));
        set(w, "AimFlinchStability", cwStats ? decimal(wr.range(150, 420), 2) : "");
        set(w, "HipfireAccuracy", decimal(wr.range(kind.hipLo, kind.hipHi), 2));
        set(w, "Mag", std::to_string(mag));
        set(w, "MagsHeld", cwStats ? std::to_string(magsHeld) : "");
        set(w, "StartingAmmo", cwStats ? std::to_string(mag * (magsHeld + 1)) : "");
        set(w, "AmmoCapacity", cwStats ? std::to_string(mag * (magsHeld + 2)) : "");
        set(w, "RevealDistance", cwStats ? std::to_string(wr.range(35, 90)) : "");
        set(w, "RadarSignatureFade", cwStats ? decimal(wr.range(8, 25), 1) : "");
        // Each time is a share of a longer one, so a cancel is always shorter than its reload, and
        // a tactical reload shorter than a full one. From 2400 ms, shares of 70, 80 and 60 percent
        // give a cancel of 1680, a tactical reload of 1920 and, taken from that, a tactical cancel
        // of 1152.
        int reloadCancel = reload * wr.range(62, 75) / 100;
        int tactical = reload * wr.range(76, 88) / 100;
        int tacticalCancel = tactical * wr.range(58, 70) / 100;
        set(w, "ReloadSpeed", decimal(reload, 3));
        set(w, "ReloadCancel", decimal(reloadCancel, 3));
        set(w, "TacticalReload", decimal(tactical, 3));
        set(w, "TacticalCancel", decimal(tacticalCancel, 3));
        set(w, "ReloadSpeedSOH", sohStats ? decimal(reload * 70 / 100, 3) : "");
        set(w, "ReloadCancelSOH", sohStats ? decimal(reloadCancel * 70 / 100, 3) : "");
        set(w, "TacticalReloadSOH", sohStats ? decimal(tactical * 70 / 100, 3) : "");
        set(w, "TacticalCancelSOH", sohStats ? decimal(tacticalCancel * 70 / 100, 3) : "");
        set(w, "SlideSpeed", cwStats ? decimal(wr.range(900, 1200), 3) : "");

        // Continues with `wr`, so a variant has its base weapon's damage, while the attachments
        // come from the shared `rng` and differ between the two. The tag must be set before both
        // calls, because they copy it into their records.
        addDamageStats(w, kind, base, model, game, burstTimeMs, wr);
        addAttachments(w, kind, game == Game::CW || (game == Game::WZ && fromCw), rng);
        return w;
    }

    // Makes one row per mode and range band. All random numbers are drawn before the rows are
    // built, so the modes of a weapon share bands, fall-off and body part percentages and differ
    // only in their damage percentage.
    void addDamageStats(Weapon& w, const KindModel& kind, const WeaponModel& base,
                        const WeaponModel& model, Game game, int burstTimeMs,
                        DemoRandom& wr) const {
        // Game modes: each weapon gets one pattern of profile sets.
        struct ModeSet {
            const char* mode;
            int damagePercent;
        };
        // An empty mode name is used when a single profile set stands for the whole weapon. The
        // percentage scales the chest damage drawn below, which is the 100 percent value.
        std::vector<ModeSet> sets;
        switch (game) {
        case Game::MW:
            if (base.modePattern == 0) {
                sets = {{"", 100}};
            } else if (base.modePattern == 1) {
                sets = {{"MP CDL", 100}, {"WZ", 130}};
            } else if (base.modePattern == 2) {
                sets = {{"MP", 100}, {"CDL", 92}, {"WZ", 130}};
            } else {
                sets = {{"WZ", 130}};
            }
            break;
        case Game::CW:
            if (base.modePattern % 2 == 0) {
                sets = {{"", 130}};
            } else {
                sets = {{"MP", 130}, {"ZOMBIES", 170}};
            }
            break;
        case Game::WZ:
            sets = {{base.modePattern % 2 == 0 ? "" : "WZ", 130}};
            break;
        }

        int bands = wr.range(kind.bandsLo, kind.bandsHi);
        int firstBand = wr.range(kind.firstBandLo, kind.firstBandHi);
        // The shorter range is applied after the draw, which keeps variant and base in step. Later
        // bands are sized from `firstBand`, so they shrink with it: 250 becomes 200, that is 20
        // instead of 25.
        if (!model.variantOf.empty() && model.builtInType.starts_with("3-")) {
            firstBand = firstBand * 80 / 100;
        }
        // Holds one more entry than there are bands, in tenths; band b reaches from edges[b] to
        // edges[b + 1], so neighbours always meet. With a first band of 250 and a draw of 80
        // percent, the second reaches from 250 to 450.
        std::vector<int> edges{0, firstBand};
        for (int b = 1; b < bands; ++b) {
            edges.push_back(edges.back() + firstBand * wr.range(60, 110) / 100);
        }
        // Fall-off per band, in percent of the first band's damage.
        std::vector<int> falloff{100};
        for (int b = 1; b < bands; ++b) {
            // The drop is in points of the first band's damage, not a share of the band before:
            // draws of 10 and 11 give 100, 90, 79.
            falloff.push_back(falloff.back() - wr.range(7, 14));
        }
        long long chest = wr.range(kind.chestLo, kind.chestHi);
        int headPercent = wr.range(kind.headLo, kind.headHi);
        int stomachPercent = wr.range(88, 100);
        int limbsPercent = wr.range(78, 92);
        for (const ModeSet& s : sets) {
            for (int b = 0; b < bands; ++b) {
                DamageStat d;
                // Chest damage in tenths for this mode and band, cut to an integer after each
                // step. With 280, 130 percent and a fall-off of 90, it is 364 and then 327, which
                // scaledDamage() rounds to 325 for the text "32.5". The other body parts start
                // from the 327, not from the rounded value.
                long long c = chest * s.damagePercent / 100 * falloff[static_cast<size_t>(b)] / 100;
                long long head = scaledDamage(c, headPercent);
                set(d, "WeaponTag", w.WeaponTag.str());
                set(d, "Variation", std::to_string(b + 1));
                set(d, "MinRange", decimal(edges[static_cast<size_t>(b)], 1));
                set(d, "MaxRange", decimal(edges[static_cast<size_t>(b) + 1], 1));
                // Carried head damage of the other MW modes, from the band's base damage.
                long long modeBase = chest * falloff[static_cast<size_t>(b)] / 100;
                set(d, "CDLDamageHead",
                    game == Game::MW ? decimal(scaledDamage(modeBase, headPercent - 10), 1) : "");
                set(d, "WZDamageHead",
                    game == Game::MW ? decimal(scaledDamage(modeBase * 130 / 100, headPercent), 1)
                                     : "");
                set(d, "DamageHead", decimal(head, 1));
                set(d, "DamageChest", decimal(scaledDamage(c, 100), 1));
                set(d, "DamageStomach", decimal(scaledDamage(c, stomachPercent), 1));
                set(d, "DamageLimbs", decimal(scaledDamage(c, limbsPercent), 1));
                set(d, "BurstBullets", std::to_string(base.burst));
                set(d, "SingleBurst", base.burst > 0 ? decimal(burstTimeMs, 3) : "");
                set(d, "GameMode", s.mode);
                w.DamageStats.push_back(std::move(d));
            }
        }
    }

    // Writes a multiplier given in hundredths: 92 gives "0.92". Exactly 100 would mean no change,
    // so it is raised to 101, and an effect that was drawn always shows as one.
    static std::string factorText(int hundredths) {
        if (hundredths == 100) {
            hundredths = 101;
        }
        return decimal(hundredths, 2);
    }

    // Gives the weapon a few different attachments for each slot of its slot list. Slot numbers
    // follow the order of that list and start at 1.
    void addAttachments(Weapon& w, const KindModel& kind, bool cwSlots, DemoRandom& rng) const {
        const auto& slots = cwSlots ? DemoCatalog::cwSlots() : DemoCatalog::mwSlots();
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const SlotModel& slot = DemoCatalog::slot(slots[s]);
            int count = rng.range(4, 6);
            // A copy of the names, from which each picked one is erased, so a weapon does not get
            // the same entry twice. The loop stops early if a slot has fewer names than were
            // drawn.
            std::vector<std::string> names = slot.names;
            for (int i = 0; i < count && !names.empty(); ++i) {
                std::size_t pick =
                    static_cast<std::size_t>(rng.range(0, static_cast<int>(names.size()) - 1));
                std::string name = names[pick];
                names.erase(names.begin() + static_cast<std::ptrdiff_t>(pick));
                w.Attachments.push_back(
                    makeAttachment(w, kind, slot, static_cast<int>(s) + 1, name, rng));
            }
        }
    }

    Attachment makeAttachment(const Weapon& w, const KindModel& kind, const SlotModel& slot,
                              int slotNumber, const std::string& name, DemoRandom& rng) const {
        Attachment a;
        set(a, "WeaponTag", w.WeaponTag.str());
        set(a, "AttachmentType", slot.type);
        set(a, "AttachmentName", name);
        set(a, "Slot", std::to_string(slotNumber));
        // Barrels carry their length in the long name, in tenths of an inch: 165 gives 16.5. Other
        // attachments get a maker's name in some cases; otherwise `Name` stays unset.
        if (slot.type == "Barrel") {
            int inches = rng.range(80, 240);
            set(a, "Name", name + " " + decimal(inches, 1) + "\"");
        } else if (rng.chance(30)) {
            set(a, "Name",
                name + " " +
                    DemoCatalog::makers()[static_cast<std::size_t>(
                        rng.range(0, static_cast<int>(DemoCatalog::makers().size()) - 1))]);
        }
        // Again a copy to draw from without repeats, extended by effects that fit only some
        // weapons or slots. At least two effects must be in it, since the lower bound of the count
        // below is 2.
        std::vector<EffectModel> effects = slot.effects;
        if (kind.shotgun && (slot.type == "Barrel" || slot.type == "Muzzle")) {
            effects.push_back({"WiderPelletSpread", 80, 92});
        }
        if (slot.type == "Optic" && rng.chance(20)) {
            effects.push_back({"ADSSpread", 88, 96});
        }
        int count = rng.range(2, std::min(4, static_cast<int>(effects.size())));
        for (int i = 0; i < count; ++i) {
            std::size_t pick =
                static_cast<std::size_t>(rng.range(0, static_cast<int>(effects.size()) - 1));
            const EffectModel& e = effects[pick];
            set(a, e.stat, factorText(rng.range(e.lo, e.hi)));
            // The erase must come after the last use of `e`, which refers to an element of this
            // vector.
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // Spreadsheet habit: some untouched damage effects are marked "x" instead of empty.
        if (rng.chance(25)) {
            for (const char* stat : {"Range", "Damage", "TTK", "DPS", "BTK"}) {
                // Names without a field are passed over, and a field that already has a factor is
                // kept. The chance is tested last, so a random number is drawn only for fields
                // that are really empty.
                Text* t = Attachment::fieldTable().text(a, stat);
                if (t && t->empty() && rng.chance(50)) {
                    *t = "x";
                }
            }
        }
        std::size_t special = 0;
        // Fills the special text fields from the first one on without gaps. Once all are used,
        // further texts are dropped, but the caller has already drawn them, so the random sequence
        // does not depend on the room left.
        auto addSpecial = [&](const std::string& text) {
            if (special < Definitions::SpecialStringStats.size()) {
                set(a, Definitions::SpecialStringStats[special++], text);
            }
        };
        // The slot's fixed drawback goes first and therefore always takes the first special field;
        // the optional texts follow it.
        if (!slot.alwaysBad.empty()) {
            addSpecial(std::string(Definitions::negativeStatsPrefix) + slot.alwaysBad);
        }
        if (rng.chance(30)) {
            addSpecial(std::string(Definitions::positiveStatsPrefix) +
                       rng.pick(DemoCatalog::goodEffects()));
        }
        if (rng.chance(25)) {
            addSpecial(std::string(Definitions::negativeStatsPrefix) +
                       rng.pick(DemoCatalog::badEffects()));
        }
        if (rng.chance(8)) {
            addSpecial(rng.pick(DemoCatalog::plainEffects()));
        }
        return a;
    }

    // Makes one camo record for each base weapon in `weapons`, which must be complete by then. The
    // list decides which label column is asked and which challenge texts are used.
    void addCamos(std::vector<Camo>& out, const std::vector<Weapon>& weapons, CamoList list,
                  DemoRandom& rng) const {
        std::string_view column = list == CamoList::MW   ? "MW-Label"
                                  : list == CamoList::CW ? "CW-Label"
                                                         : "CWZombies-Label";
        const auto& challenges = list == CamoList::CWZombies ? DemoCatalog::zombieChallenges()
                                                             : DemoCatalog::camoChallenges();
        int order = 0;
        for (const Weapon& w : weapons) {
            if (!w.AttachmentName.empty()) {
                continue; // variants share their base weapon's camos
            }
            Camo c;
            c.WeaponTag = w.WeaponTag;
            c.WeaponName = w.WeaponName;
            // Counts only the weapons that get a record, so skipped variants leave no gaps.
            c.Order = std::to_string(++order);
            c.WeaponClass = w.WeaponClass;
            for (std::size_t i = 0; i < Definitions::CamoNames.size(); ++i) {
                std::string name(Definitions::CamoNames[i]);
                // Camos without a label in this list's game and mode stay empty.
                if (Definitions::CamoValue(name, column).value_or("").empty()) {
                    set(c, name, "");
                    set(c, name + "Numbers", "");
                    // Skipped before anything is drawn, so the labels of the definition tables
                    // also influence the random ladders of the camos after this one.
                    continue;
                }
                const std::vector<std::string>& ladder = rng.pick(DemoCatalog::ladders());
                std::string joined;
                for (std::size_t k = 0; k < ladder.size(); ++k) {
                    joined += (k ? "|" : "") + ladder[k];
                }
                // Puts such blanks into the sixth camo of the 3rd, 10th, 17th and every further
                // seventh weapon, unless that camo has no label in this list.
                if (order % 7 == 3 && i == 5) {
                    joined = " " + joined + " "; // blanks at the ends are ignored by readers
                }
                // Challenges are assigned by the camo's position and start again from the first
                // when there are more camos than texts. The placeholder gets the last step of the
                // ladder: with "10|25|50" the text names 50.
                std::string text = challenges[i % challenges.size()];
                std::size_t at = text.find("{0}");
                if (at != std::string::npos) {
                    text.replace(at, 3, ladder.back());
                }
                set(c, name, text);
                set(c, name + "Numbers", joined);
            }
            out.push_back(std::move(c));
        }
    }

    void addGuideMenus(LocalData& data, int copy, DemoRandom& rng) const {
        // Leaves room for 100 menus per copy: the first copy starts at 1, the second at 101.
        int order = copy * 100;
        for (const MenuModel& m : DemoCatalog::menus()) {
            Menus entry;
            // Kept in a local string because the guides below still need it after the menu record
            // has been moved into the list. It is what ties a guide to its menu.
            std::string id = suffixed(m.id, copy, "-");
            set(entry, "Game", m.game);
            set(entry, "Menu", "Guides");
            set(entry, "Order", std::to_string(++order));
            set(entry, "ID", id);
            set(entry, "Category", m.category);
            set(entry, "SubCategory", suffixed(m.subCategory, copy, " "));
            set(entry, "FlavorText", m.flavor);
            set(entry, "Prefab", m.prefab);
            set(entry, "MapImage", m.map);
            set(entry, "Image", m.sticker);
            data.Menu.push_back(std::move(entry));

            int n = 0;
            for (const GuideModel& g : m.guides) {
                Guide guide;
                set(guide, "MenuID", id);
                set(guide, "ID", id + "-" + std::to_string(++n));
                set(guide, "Title", g.title);
                set(guide, "SubTitle", g.subTitle);
                // The key that joins a guide with its map markers: both store this same text. It
                // includes the copy number, so the guides of one copy do not pick up the markers
                // of another. A menu without a map gives an empty key and no markers.
                std::string related =
                    m.map.empty() ? "" : suffixed(m.map + " " + g.topic, copy, " ");
                set(guide, "RelatedMap", related);
                set(guide, "TextArea1", g.text);
                set(guide, "TextArea2", g.text2);
                set(guide, "ImageLink", "");
                set(guide, "ImageGoesTo", "");
                set(guide, "Featured", n == 1 ? "TRUE" : "FALSE");
                data.Guides.push_back(std::move(guide));
                if (!related.empty()) {
                    addMarkers(data.MapGuides, m, g, related, rng);
                }
            }
        }
    }

    // Adds the markers of one guide. Labels are picked with repeats allowed, so two markers of a
    // guide can have the same text at different positions, which are drawn from 30 to 480 and so
    // keep clear of the picture's edges.
    static void addMarkers(std::vector<MapGuides>& out, const MenuModel& m, const GuideModel& g,
                           const std::string& related, DemoRandom& rng) {
        const auto& labels = DemoCatalog::markerLabels();
        int count = rng.range(4, 6);
        for (int i = 0; i < count; ++i) {
            const MarkerLabel& label = rng.pick(labels);
            MapGuides marker;
            set(marker, "RelatedMap", related);
            set(marker, "MapImage", m.map);
            // Positions in map picture units (the pictures are 512 x 512).
            set(marker, "X", decimal(rng.range(300, 4800), 1));
            set(marker, "Y", decimal(rng.range(300, 4800), 1));
            set(marker, "MapText", label.text);
            set(marker, "Title", g.title);
            set(marker, "TextArea1", label.description);
            set(marker, "TextArea2", "");
            set(marker, "ImageLink", "");
            set(marker, "ImageGoesTo", "");
            out.push_back(std::move(marker));
        }
    }

    // Stores the notes as guides under the menu ID "AppUpdates", in the same list as the real
    // guides. Nothing is drawn here, so the notes do not depend on the seed.
    static void addAppUpdates(std::vector<Guide>& out, int copy) {
        const auto& notes = DemoCatalog::appUpdates();
        int n = static_cast<int>(notes.size());
        for (int i = 0; i < n; ++i) {
            const AppUpdateModel& note = notes[static_cast<std::size_t>(i)];
            // Moves the numbers of each copy up by the number of notes: with 5 notes, note 2
            // becomes 7 in the second copy. The ID and the link use this number, while the picture
            // uses the note's own, so all copies share the same pictures.
            int number = note.number + copy * n;
            Guide g;
            set(g, "MenuID", "AppUpdates");
            set(g, "ID", std::to_string(number));
            set(g, "Title", note.title);
            set(g, "SubTitle", note.date);
            set(g, "RelatedMap", "");
            set(g, "TextArea1", note.text);
            set(g, "TextArea2", note.text2);
            set(g, "ImageLink",
                note.picture ? "news/update-" + std::to_string(note.number) + ".png" : "");
            set(g, "ImageGoesTo",
                note.link ? "https://zorvik.example/notes/" + std::to_string(number) : "");
            set(g, "Featured", i == n - 1 ? "TRUE" : "FALSE");
            out.push_back(std::move(g));
        }
    }

    // Writes one record per step of each quest. The steps of a quest share the menu ID, made from
    // the quest's position in the catalogue, and each step draws a reward of its own.
    static void addTrackers(std::vector<Trackers>& out, int copy, DemoRandom& rng) {
        int quest = 0;
        for (const QuestModel& q : DemoCatalog::quests()) {
            ++quest;
            int goal = q.firstGoal;
            // The goal doubles with each step: a first goal of 10 and 3 steps give 10, 20 and 40,
            // with 500, 1000 and 1500 XP.
            for (int step = 1; step <= q.steps; ++step, goal *= 2) {
                const RewardModel& reward = rng.pick(DemoCatalog::rewards());
                Trackers t;
                set(t, "MenuID", suffixed("TRK-" + std::to_string(quest), copy, "-"));
                set(t, "GameMode", q.mode);
                set(t, "QuestCateogry", q.category);
                set(t, "QuestName", suffixed(q.name, copy, " "));
                set(t, "SubType", q.subType);
                set(t, "Step", std::to_string(step));
                set(t, "Requirement", "Get " + std::to_string(goal) + " " + q.what);
                set(t, "R_Main", std::to_string(goal));
                set(t, "R_Text1", q.what);
                set(t, "RewardType", reward.type);
                set(t, "RewardName", reward.name);
                set(t, "RewardRarity", reward.rarity);
                set(t, "RewardXP", std::to_string(step * 500));
                set(t, "RewardImage", reward.image);
                out.push_back(std::move(t));
            }
        }
    }

    ContentOptions m_options;
};

} // namespace zorvik
