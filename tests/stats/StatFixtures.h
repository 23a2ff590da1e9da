/*
 * Builds weapons, damage profiles, attachments and loadouts from text values, so that a test
 * spells out only the fields it cares about. Profiles go into a weapon and attachments into a
 * loadout; a test can then hand both to the code under test through the context type at the end,
 * which answers from functions the test sets.
 */
#pragma once

#include "content/AppContext.h"
#include "content/Attachment.h"
#include "content/DamageStat.h"
#include "content/DataAccess.h"
#include "content/Loadout.h"
#include "content/StatContext.h"
#include "content/Weapon.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace zorvik::test {

// Small hand-built records for the stat tests.

inline DamageStat profile(std::string minRange, std::string maxRange, std::string head,
                          std::string chest = "0", std::string stomach = "0",
                          std::string limbs = "0", std::string gameMode = "") {
    DamageStat d;
    d.WeaponTag = "TST";
    d.MinRange = minRange;
    d.MaxRange = maxRange;
    d.DamageHead = head;
    d.DamageChest = chest;
    d.DamageStomach = stomach;
    d.DamageLimbs = limbs;
    d.BurstBullets = "0";
    d.GameMode = gameMode;
    return d;
}

// A range band of the same damage on every body part (no weapon tag).
inline DamageStat band(std::string minRange, std::string maxRange, std::string damage,
                       std::string gameMode = "") {
    DamageStat d;
    d.MinRange = minRange;
    d.MaxRange = maxRange;
    d.DamageHead = damage;
    d.DamageChest = damage;
    d.DamageStomach = damage;
    d.DamageLimbs = damage;
    d.BurstBullets = "0";
    d.GameMode = gameMode;
    return d;
}

// The band runs from 0 to 1000 and only the head does damage; chest, stomach and limbs stay at "0"
// until the test sets them.
inline DamageStat burstProfile(std::string head, std::string bullets, std::string singleBurst) {
    DamageStat d = profile("0", "1000", std::move(head));
    d.BurstBullets = bullets;
    d.SingleBurst = singleBurst;
    return d;
}

inline Weapon weapon(std::string rpm, std::initializer_list<DamageStat> profiles = {}) {
    Weapon w;
    w.WeaponTag = "TST";
    w.WeaponName = "Tester";
    w.WeaponClass = "Assault Rifle";
    w.RPM = rpm;
    w.DamageStats = profiles;
    return w;
}

// An attachment that sets `stat` to the factor text `factor`.
inline Attachment attachment(std::string_view stat, std::string factor,
                             std::string type = "Muzzle") {
    Attachment a;
    a.WeaponTag = "TST";
    a.AttachmentType = type;
    a.AttachmentName = type + " " + std::string(stat) + " " + factor;
    a.Slot = "1";
    // The stat's name picks the field through the attachment's own table. When the table gives no
    // field, the attachment comes back without a factor, although its name still mentions one.
    if (Text* field = Attachment::fieldTable().text(a, stat)) {
        *field = factor;
    }
    return a;
}

inline std::shared_ptr<const Loadout> loadout(std::initializer_list<Attachment> attachments) {
    // Filled while still mutable, then returned as a pointer to const, so nobody can change it
    // through the shared pointer.
    auto l = std::make_shared<Loadout>();
    l->WeaponTag = "TST";
    l->Attachments = attachments;
    return l;
}

// An app context whose stat settings and content scope come from functions (the defaults
// where none is set).
struct FunctionContext : AppContext {
    std::function<StatContext()> stats;
    std::function<ContentScope()> scope;
    // The function runs again at every call, so changing a variable it captured by reference
    // changes the next answer.
    StatContext statContext() const override { return stats ? stats() : StatContext{}; }
    ContentScope contentScope() const override { return scope ? scope() : ContentScope{}; }
};

} // namespace zorvik::test
