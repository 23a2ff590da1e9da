/*
 * Holds the fixed text that describes weapon stats, camos, damage readouts and body options, and
 * answers lookups by key and column. Each stat or camo is an array of column and text cells,
 * gathered under its key in a table that the public members of Definitions expose. The damage
 * tests go through StatType() to StatValue(), so a stat's group is decided by its row's StatType
 * cell. The tables are constant, and the one piece of changing state is the per-thread memory of
 * the last stat row found in StatValue().
 */
#include "content/Definitions.h"

namespace zorvik {

namespace {

using Cell = DefinitionRow::Entry;

// The stat rows share one set of column names, and StatValue() selects a cell by that text. A new
// row needs an entry in kStatRows as well, since the lookup walks that table and not these arrays.
// The bare {0} in Format asks for the value with no set number of decimals.
constexpr Cell kRPMRow[] = {{"StatTag", "RPM"},        {"PositiveIs", "GOOD"},
                            {"StatType", "Firepower"}, {"MW-Name", "Fire Rate"},
                            {"CW-Name", "Fire Rate"},  {"WZ-Name", "Fire Rate"},
                            {"Unit", "RPM"},           {"Note", ""},
                            {"Format", "{0}"}};
// Note carries text here, while the RPM row has the same cell with empty text.
constexpr Cell kBPMRow[] = {{"StatTag", "BPM"},
                            {"PositiveIs", "GOOD"},
                            {"StatType", "Firepower"},
                            {"MW-Name", "Bursts Per Minute"},
                            {"CW-Name", "Bursts Per Minute"},
                            {"WZ-Name", "Bursts Per Minute"},
                            {"Unit", "BPM"},
                            {"Note", "Bursts Per Minute (Burst Weapons Only)"},
                            {"Format", "{0}"}};
// A longer delay is worse, hence BAD. Read as a .NET format string, {0:0.000} pads to three
// decimals, so 0.05 becomes 0.050.
constexpr Cell kTriggerDelayRow[] = {{"StatTag", "TriggerDelay"},
                                     {"PositiveIs", "BAD"},
                                     {"StatType", "Firepower"},
                                     {"MW-Name", "Trigger Delay"},
                                     {"CW-Name", "Trigger Delay"},
                                     {"WZ-Name", "Trigger Delay"},
                                     {"Unit", "sec"},
                                     {"Note", ""},
                                     {"Format", "{0:0.000}"}};
// In the same notation {0:0.#} keeps at most one decimal and drops it when it is zero: 750 stays
// 750, and 750.25 is cut to one decimal.
constexpr Cell kVelocityMPSRow[] = {{"StatTag", "VelocityMPS"},
                                    {"PositiveIs", "GOOD"},
                                    {"StatType", "Firepower"},
                                    {"MW-Name", "Muzzle Velocity"},
                                    {"CW-Name", "Muzzle Velocity"},
                                    {"WZ-Name", "Muzzle Velocity"},
                                    {"Unit", "m/sec"},
                                    {"Note", ""},
                                    {"Format", "{0:0.#}"}};
// The group is Firepower in spite of the tag, so StatType() returns "Firepower" and the damage
// tests see that text. The MW-Name cell is present but empty, which differs from a missing cell.
// The format keeps one decimal even for whole values, so 2 becomes 2.0.
constexpr Cell kVehicleDamageRow[] = {{"StatTag", "VehicleDamage"},
                                      {"PositiveIs", "GOOD"},
                                      {"StatType", "Firepower"},
                                      {"MW-Name", ""},
                                      {"CW-Name", "Vehicle Damage"},
                                      {"WZ-Name", "Vehicle Damage"},
                                      {"Unit", ""},
                                      {"Note", ""},
                                      {"Format", "{0:0.0}"}};
// The tag speaks of speed, but the unit is seconds, so a larger figure means a slower attack and
// PositiveIs is BAD. Code that judges a change must read this cell and not infer the direction
// from the tag.
constexpr Cell kMeleeAttackSpeedRow[] = {{"StatTag", "MeleeAttackSpeed"},
                                         {"PositiveIs", "BAD"},
                                         {"StatType", "Firepower"},
                                         {"MW-Name", ""},
                                         {"CW-Name", "Melee Quickness"},
                                         {"WZ-Name", "Melee Quickness"},
                                         {"Unit", "sec"},
                                         {"Note", ""},
                                         {"Format", "{0:0.000}"}};
// First of the rows grouped under Speed. The group mixes rates in m/min, where more is GOOD, with
// times in seconds, where more is BAD, so the group alone does not tell the direction.
constexpr Cell kMovementSpeedMPMRow[] = {{"StatTag", "MovementSpeedMPM"},
                                         {"PositiveIs", "GOOD"},
                                         {"StatType", "Speed"},
                                         {"MW-Name", "Movement Speed"},
                                         {"CW-Name", "Movement Speed"},
                                         {"WZ-Name", "Movement Speed"},
                                         {"Unit", "m/min"},
                                         {"Note", ""},
                                         {"Format", "{0:0.00}"}};
// Shares unit, direction and two-decimal format with MovementSpeedMPM, so the two figures can be
// set side by side: 300.5 reads 300.50 in both.
constexpr Cell kSprintSpeedRow[] = {{"StatTag", "SprintSpeed"},  {"PositiveIs", "GOOD"},
                                    {"StatType", "Speed"},       {"MW-Name", "Sprint Speed"},
                                    {"CW-Name", "Sprint Speed"}, {"WZ-Name", "Sprint Speed"},
                                    {"Unit", "m/min"},           {"Note", ""},
                                    {"Format", "{0:0.00}"}};
// The MW-Name cell is empty while the other two names are filled, so a caller that shows names has
// to cope with empty text from a row that exists.
constexpr Cell kShootingMovementSpeedRow[] = {{"StatTag", "ShootingMovementSpeed"},
                                              {"PositiveIs", "GOOD"},
                                              {"StatType", "Speed"},
                                              {"MW-Name", ""},
                                              {"CW-Name", "Shooting Movement Speed"},
                                              {"WZ-Name", "Shooting Movement Speed"},
                                              {"Unit", "m/min"},
                                              {"Note", ""},
                                              {"Format", "{0:0.00}"}};
// A time within the Speed group: seconds, three decimals and BAD, unlike the m/min rows around it.
constexpr Cell kSprintToFireRow[] = {{"StatTag", "SprintToFire"},
                                     {"PositiveIs", "BAD"},
                                     {"StatType", "Speed"},
                                     {"MW-Name", "Sprint To Fire"},
                                     {"CW-Name", "Sprint To Fire"},
                                     {"WZ-Name", "Sprint To Fire"},
                                     {"Unit", "sec"},
                                     {"Note", ""},
                                     {"Format", "{0:0.000}"}};
// The shown names say "Aiming" where the tag says "ADS". Lookups compare the tag, so a shown name
// cannot be passed to StatValue() in its place.
constexpr Cell kADSMovementSpeedMPMRow[] = {{"StatTag", "ADSMovementSpeedMPM"},
                                            {"PositiveIs", "GOOD"},
                                            {"StatType", "Speed"},
                                            {"MW-Name", "Aiming Movement Speed"},
                                            {"CW-Name", "Aiming Movement Speed"},
                                            {"WZ-Name", "Aiming Movement Speed"},
                                            {"Unit", "m/min"},
                                            {"Note", ""},
                                            {"Format", "{0:0.00}"}};
// Shown as a time although the tag says speed. The seconds unit and BAD agree with the shown name:
// going from 0.250 to 0.300 is a loss.
constexpr Cell kADSSpeedRow[] = {{"StatTag", "ADSSpeed"}, {"PositiveIs", "BAD"},
                                 {"StatType", "Speed"},   {"MW-Name", "ADS Time"},
                                 {"CW-Name", "ADS Time"}, {"WZ-Name", "ADS Time"},
                                 {"Unit", "sec"},         {"Note", ""},
                                 {"Format", "{0:0.000}"}};
constexpr Cell kADSZoomRow[] = {{"StatTag", "ADSZoom"}, {"PositiveIs", "BAD"},
                                {"StatType", "Speed"},  {"MW-Name", ""},
                                {"CW-Name", ""},        {"WZ-Name", ""},
                                {"Unit", "sec"},        {"Note", "Add This Later Maybe"},
                                {"Format", "{0:0.000}"}};
// The name ends in "Control", yet PositiveIs is BAD, so a higher number counts against the weapon.
// Changing the cell to match the name would reverse the meaning for any reader of it.
constexpr Cell kVerticalRecoilControlRow[] = {{"StatTag", "VerticalRecoilControl"},
                                              {"PositiveIs", "BAD"},
                                              {"StatType", "Accuracy"},
                                              {"MW-Name", "Vertical Recoil Control"},
                                              {"CW-Name", "Vertical Recoil Control"},
                                              {"WZ-Name", "Vertical Recoil Control"},
                                              {"Unit", "j"},
                                              {"Note", ""},
                                              {"Format", "{0:0.00}"}};
// Keeps the same unit, direction and format as the vertical row; a change to one of these cells
// usually belongs in both so that the pair stays comparable.
constexpr Cell kHorizontalRecoilControlRow[] = {{"StatTag", "HorizontalRecoilControl"},
                                                {"PositiveIs", "BAD"},
                                                {"StatType", "Accuracy"},
                                                {"MW-Name", "Horizontal Recoil Control"},
                                                {"CW-Name", "Horizontal Recoil Control"},
                                                {"WZ-Name", "Horizontal Recoil Control"},
                                                {"Unit", "j"},
                                                {"Note", ""},
                                                {"Format", "{0:0.00}"}};
// The one row of the Accuracy group marked GOOD; its neighbours in that group are BAD, so the
// direction cannot be set once for the whole group.
constexpr Cell kCenteringSpeedRow[] = {{"StatTag", "CenteringSpeed"},
                                       {"PositiveIs", "GOOD"},
                                       {"StatType", "Accuracy"},
                                       {"MW-Name", ""},
                                       {"CW-Name", "Centering Speed"},
                                       {"WZ-Name", "Centering Speed"},
                                       {"Unit", "ft-lb"},
                                       {"Note", ""},
                                       {"Format", "{0:0.00}"}};
// The MW-Name text differs from the other two, which is why the name is stored per column instead
// of once per stat. Picking the wrong column here shows a different label, not just the same one
// again.
constexpr Cell kIdleSwayControlRow[] = {{"StatTag", "IdleSwayControl"},
                                        {"PositiveIs", "BAD"},
                                        {"StatType", "Accuracy"},
                                        {"MW-Name", "Aiming Stability"},
                                        {"CW-Name", "Idle Sway Control"},
                                        {"WZ-Name", "Idle Sway Control"},
                                        {"Unit", "Fc"},
                                        {"Note", ""},
                                        {"Format", "{0:0.00}"}};
// As with the recoil rows, the shown name suggests that more is better while the cell says BAD.
constexpr Cell kAimFlinchStabilityRow[] = {{"StatTag", "AimFlinchStability"},
                                           {"PositiveIs", "BAD"},
                                           {"StatType", "Accuracy"},
                                           {"MW-Name", ""},
                                           {"CW-Name", "Flinch Resistance"},
                                           {"WZ-Name", "Flinch Resistance"},
                                           {"Unit", "N"},
                                           {"Note", ""},
                                           {"Format", "{0:0.00}"}};
// The figure is in mils, so a smaller one means a tighter spread; this is why a stat named for
// accuracy is marked BAD.
constexpr Cell kHipfireAccuracyRow[] = {{"StatTag", "HipfireAccuracy"},
                                        {"PositiveIs", "BAD"},
                                        {"StatType", "Accuracy"},
                                        {"MW-Name", "Hipfire Accuracy"},
                                        {"CW-Name", "Hipfire Accuracy"},
                                        {"WZ-Name", "Hipfire Accuracy"},
                                        {"Unit", "mils"},
                                        {"Note", ""},
                                        {"Format", "{0:0.00}"}};
// The format {0:0} rounds to a whole number, so 30 is shown as 30 with no decimal point.
constexpr Cell kMagRow[] = {
    {"StatTag", "Mag"},      {"PositiveIs", "GOOD"},  {"StatType", "Ammo"}, {"MW-Name", "Mag Size"},
    {"CW-Name", "Mag Size"}, {"WZ-Name", "Mag Size"}, {"Unit", ""},         {"Note", ""},
    {"Format", "{0:0}"}};
constexpr Cell kMagsHeldRow[] = {
    {"StatTag", "MagsHeld"},  {"PositiveIs", "GOOD"},   {"StatType", "Ammo"}, {"MW-Name", ""},
    {"CW-Name", "Mags Held"}, {"WZ-Name", "Mags Held"}, {"Unit", ""},         {"Note", ""},
    {"Format", "{0:0}"}};
constexpr Cell kStartingAmmoRow[] = {{"StatTag", "StartingAmmo"},
                                     {"PositiveIs", "GOOD"},
                                     {"StatType", "Ammo"},
                                     {"MW-Name", ""},
                                     {"CW-Name", "Starting Ammo"},
                                     {"WZ-Name", "Starting Ammo"},
                                     {"Unit", ""},
                                     {"Note", ""},
                                     {"Format", "{0:0.000}"}};
// Uses the bare {0}, unlike the Mag row's {0:0}, so the format itself does not round a fractional
// value away.
constexpr Cell kAmmoCapacityRow[] = {{"StatTag", "AmmoCapacity"},
                                     {"PositiveIs", "GOOD"},
                                     {"StatType", "Ammo"},
                                     {"MW-Name", ""},
                                     {"CW-Name", "Ammo Capacity"},
                                     {"WZ-Name", "Ammo Capacity"},
                                     {"Unit", ""},
                                     {"Note", ""},
                                     {"Format", "{0}"}};
// Grouped under Ammo though it is a distance in metres. StatType() reports the group written here,
// so moving the row to another group changes what callers of StatType() get.
constexpr Cell kRevealDistanceRow[] = {{"StatTag", "RevealDistance"},
                                       {"PositiveIs", "BAD"},
                                       {"StatType", "Ammo"},
                                       {"MW-Name", ""},
                                       {"CW-Name", "Reveal Distance"},
                                       {"WZ-Name", "Reveal Distance"},
                                       {"Unit", "m"},
                                       {"Note", ""},
                                       {"Format", "{0:0.000}"}};
// Also under Ammo, but measured in seconds and BAD, in contrast to the GOOD rows about magazines
// and ammunition in the same group.
constexpr Cell kRadarSignatureFadeRow[] = {{"StatTag", "RadarSignatureFade"},
                                           {"PositiveIs", "BAD"},
                                           {"StatType", "Ammo"},
                                           {"MW-Name", ""},
                                           {"CW-Name", "Radar Signature Fade"},
                                           {"WZ-Name", "Radar Signature Fade"},
                                           {"Unit", "sec"},
                                           {"Note", ""},
                                           {"Format", "{0:0.000}"}};
// First of the Reload group. Its rows are durations, so they share seconds, three decimals and
// BAD: a drop from 2.100 to 1.900 is an improvement even though the name says speed.
constexpr Cell kReloadSpeedRow[] = {{"StatTag", "ReloadSpeed"},
                                    {"PositiveIs", "BAD"},
                                    {"StatType", "Reload"},
                                    {"MW-Name", "Reload Speed"},
                                    {"CW-Name", "Reload Speed"},
                                    {"WZ-Name", "Reload Speed"},
                                    {"Unit", "sec"},
                                    {"Note", ""},
                                    {"Format", "{0:0.000}"}};
// Has its own row and tag beside ReloadSpeed, so a caller needs a separate lookup for each;
// nothing in the table links the two.
constexpr Cell kReloadCancelRow[] = {{"StatTag", "ReloadCancel"},
                                     {"PositiveIs", "BAD"},
                                     {"StatType", "Reload"},
                                     {"MW-Name", "Reload Cancel"},
                                     {"CW-Name", "Reload Cancel"},
                                     {"WZ-Name", "Reload Cancel"},
                                     {"Unit", "sec"},
                                     {"Note", ""},
                                     {"Format", "{0:0.000}"}};
// The tactical pair mirrors the plain reload pair in unit, direction and format, and differs in
// tag and names.
constexpr Cell kTacticalReloadRow[] = {{"StatTag", "TacticalReload"},
                                       {"PositiveIs", "BAD"},
                                       {"StatType", "Reload"},
                                       {"MW-Name", "Tactical Reload"},
                                       {"CW-Name", "Tactical Reload"},
                                       {"WZ-Name", "Tactical Reload"},
                                       {"Unit", "sec"},
                                       {"Note", ""},
                                       {"Format", "{0:0.000}"}};
constexpr Cell kTacticalCancelRow[] = {{"StatTag", "TacticalCancel"},
                                       {"PositiveIs", "BAD"},
                                       {"StatType", "Reload"},
                                       {"MW-Name", "Tactical Cancel"},
                                       {"CW-Name", "Tactical Cancel"},
                                       {"WZ-Name", "Tactical Cancel"},
                                       {"Unit", "sec"},
                                       {"Note", ""},
                                       {"Format", "{0:0.000}"}};
// In the four SOH rows it is CW-Name that is empty, while MW-Name and WZ-Name are filled.
// Elsewhere in the stat rows an empty name is often the MW one, so no single column can be relied
// on for a label.
constexpr Cell kReloadSpeedSOHRow[] = {{"StatTag", "ReloadSpeedSOH"},
                                       {"PositiveIs", "BAD"},
                                       {"StatType", "Reload"},
                                       {"MW-Name", "Reload Speed (SoH)"},
                                       {"CW-Name", ""},
                                       {"WZ-Name", "Reload Speed (SoH)"},
                                       {"Unit", "sec"},
                                       {"Note", ""},
                                       {"Format", "{0:0.000}"}};
constexpr Cell kReloadCancelSOHRow[] = {{"StatTag", "ReloadCancelSOH"},
                                        {"PositiveIs", "BAD"},
                                        {"StatType", "Reload"},
                                        {"MW-Name", "Reload Cancel (SoH)"},
                                        {"CW-Name", ""},
                                        {"WZ-Name", "Reload Cancel (SoH)"},
                                        {"Unit", "sec"},
                                        {"Note", ""},
                                        {"Format", "{0:0.000}"}};
// The suffix in the tag is written SOH and in the shown names "(SoH)". Tags are compared with
// case, so "TacticalReloadSoH" would find no row.
constexpr Cell kTacticalReloadSOHRow[] = {{"StatTag", "TacticalReloadSOH"},
                                          {"PositiveIs", "BAD"},
                                          {"StatType", "Reload"},
                                          {"MW-Name", "Tactical Reload (SoH)"},
                                          {"CW-Name", ""},
                                          {"WZ-Name", "Tactical Reload (SoH)"},
                                          {"Unit", "sec"},
                                          {"Note", ""},
                                          {"Format", "{0:0.000}"}};
constexpr Cell kTacticalCancelSOHRow[] = {{"StatTag", "TacticalCancelSOH"},
                                          {"PositiveIs", "BAD"},
                                          {"StatType", "Reload"},
                                          {"MW-Name", "Tactical Cancel (SoH)"},
                                          {"CW-Name", ""},
                                          {"WZ-Name", "Tactical Cancel (SoH)"},
                                          {"Unit", "sec"},
                                          {"Note", ""},
                                          {"Format", "{0:0.000}"}};
// The group text is "ReadOnly", which says something about the stat's handling and not its
// subject. In this table it is only a value returned by StatType(); nothing here enforces it.
constexpr Cell kSlideSpeedRow[] = {{"StatTag", "SlideSpeed"},
                                   {"PositiveIs", "GOOD"},
                                   {"StatType", "ReadOnly"},
                                   {"MW-Name", ""},
                                   {"CW-Name", "Slide Speed"},
                                   {"WZ-Name", "Slide Speed"},
                                   {"Unit", ""},
                                   {"Note", ""},
                                   {"Format", "{0:0.000}"}};
// Unit is present but empty, so a caller that appends the unit after the number should allow for
// no text there.
constexpr Cell kWiderPelletSpreadRow[] = {{"StatTag", "WiderPelletSpread"},
                                          {"PositiveIs", "GOOD"},
                                          {"StatType", "ReadOnly"},
                                          {"MW-Name", ""},
                                          {"CW-Name", "Wider Pellet Spread"},
                                          {"WZ-Name", "Wider Pellet Spread"},
                                          {"Unit", ""},
                                          {"Note", ""},
                                          {"Format", "{0:0.000}"}};
constexpr Cell kADSSpreadRow[] = {{"StatTag", "ADSSpread"},
                                  {"PositiveIs", "GOOD"},
                                  {"StatType", "ReadOnly"},
                                  {"MW-Name", ""},
                                  {"CW-Name", "ADS Spread"},
                                  {"WZ-Name", "ADS Spread"},
                                  {"Unit", ""},
                                  {"Note", ""},
                                  {"Format", "{0:0.000}"}};
// This row has no Format cell, unlike the other stat rows. A caller that asks for "Format" must
// therefore be ready for an absent value even when the tag is known. Its StatType is "Damage",
// which is why IsDamageStatOverRange() has to exclude the tag by name.
constexpr Cell kRangeRow[] = {
    {"StatTag", "Range"}, {"PositiveIs", "GOOD"}, {"StatType", "Damage"}, {"MW-Name", "Range"},
    {"CW-Name", "Range"}, {"WZ-Name", "Range"},   {"Unit", "m"},          {"Note", ""}};
// The optional decimal suits values that are mostly whole: 28 is shown as 28 and 28.5 as 28.5.
constexpr Cell kDamageRow[] = {
    {"StatTag", "Damage"}, {"PositiveIs", "GOOD"}, {"StatType", "Damage"},
    {"MW-Name", "Damage"}, {"CW-Name", "Damage"},  {"WZ-Name", "Damage"},
    {"Unit", ""},          {"Note", ""},           {"Format", "{0:0.#}"}};
// In the Damage group but BAD, because less time is better. The group decides which damage tests a
// stat passes and says nothing about its direction.
constexpr Cell kTTKRow[] = {{"StatTag", "TTK"}, {"PositiveIs", "BAD"}, {"StatType", "Damage"},
                            {"MW-Name", "TTK"}, {"CW-Name", "TTK"},    {"WZ-Name", "TTK"},
                            {"Unit", "sec"},    {"Note", ""},          {"Format", "{0:0.000}"}};
constexpr Cell kDPSRow[] = {{"StatTag", "DPS"}, {"PositiveIs", "GOOD"}, {"StatType", "Damage"},
                            {"MW-Name", "DPS"}, {"CW-Name", "DPS"},     {"WZ-Name", "DPS"},
                            {"Unit", ""},       {"Note", ""},           {"Format", "{0}"}};
// The tag used here is BTK, while kDamageStats has the key STK. The two tables are searched
// separately, so one key does not work in the other.
constexpr Cell kBTKRow[] = {{"StatTag", "BTK"},
                            {"PositiveIs", "BAD"},
                            {"StatType", "Damage"},
                            {"MW-Name", "Bullets To Kill"},
                            {"CW-Name", "Bullets To Kill"},
                            {"WZ-Name", "Bullets To Kill"},
                            {"Unit", ""},
                            {"Note", ""},
                            {"Format", "{0}"}};
// Keeps its own row next to TTK with equal unit, direction and format, so 0.6 reads 0.600 for both
// and the values line up.
constexpr Cell kVelocityTTKRow[] = {{"StatTag", "VelocityTTK"},
                                    {"PositiveIs", "BAD"},
                                    {"StatType", "Damage"},
                                    {"MW-Name", "Velocity TTK"},
                                    {"CW-Name", "Velocity TTK"},
                                    {"WZ-Name", "Velocity TTK"},
                                    {"Unit", "sec"},
                                    {"Note", ""},
                                    {"Format", "{0:0.000}"}};

// Joins each tag to its row. StatValue() walks this list from the top and stops at the first
// match, so a second entry with the same tag would not be reached, and an early entry costs fewer
// comparisons. The key must equal the StatTag cell of its row: the lookup compares the key and
// does not check the cell. A wrong pairing would compile and return another stat's text.
constexpr DefinitionTable::Entry kStatRows[] = {
    {"RPM", DefinitionRow(kRPMRow)},
    {"BPM", DefinitionRow(kBPMRow)},
    {"TriggerDelay", DefinitionRow(kTriggerDelayRow)},
    {"VelocityMPS", DefinitionRow(kVelocityMPSRow)},
    {"VehicleDamage", DefinitionRow(kVehicleDamageRow)},
    {"MeleeAttackSpeed", DefinitionRow(kMeleeAttackSpeedRow)},
    {"MovementSpeedMPM", DefinitionRow(kMovementSpeedMPMRow)},
    {"SprintSpeed", DefinitionRow(kSprintSpeedRow)},
    {"ShootingMovementSpeed", DefinitionRow(kShootingMovementSpeedRow)},
    {"SprintToFire", DefinitionRow(kSprintToFireRow)},
    {"ADSMovementSpeedMPM", DefinitionRow(kADSMovementSpeedMPMRow)},
    {"ADSSpeed", DefinitionRow(kADSSpeedRow)},
    {"ADSZoom", DefinitionRow(kADSZoomRow)},
    {"VerticalRecoilControl", DefinitionRow(kVerticalRecoilControlRow)},
    {"HorizontalRecoilControl", DefinitionRow(kHorizontalRecoilControlRow)},
    {"CenteringSpeed", DefinitionRow(kCenteringSpeedRow)},
    {"IdleSwayControl", DefinitionRow(kIdleSwayControlRow)},
    {"AimFlinchStability", DefinitionRow(kAimFlinchStabilityRow)},
    {"HipfireAccuracy", DefinitionRow(kHipfireAccuracyRow)},
    {"Mag", DefinitionRow(kMagRow)},
    {"MagsHeld", DefinitionRow(kMagsHeldRow)},
    {"StartingAmmo", DefinitionRow(kStartingAmmoRow)},
    {"AmmoCapacity", DefinitionRow(kAmmoCapacityRow)},
    {"RevealDistance", DefinitionRow(kRevealDistanceRow)},
    {"RadarSignatureFade", DefinitionRow(kRadarSignatureFadeRow)},
    {"ReloadSpeed", DefinitionRow(kReloadSpeedRow)},
    {"ReloadCancel", DefinitionRow(kReloadCancelRow)},
    {"TacticalReload", DefinitionRow(kTacticalReloadRow)},
    {"TacticalCancel", DefinitionRow(kTacticalCancelRow)},
    {"ReloadSpeedSOH", DefinitionRow(kReloadSpeedSOHRow)},
    {"ReloadCancelSOH", DefinitionRow(kReloadCancelSOHRow)},
    {"TacticalReloadSOH", DefinitionRow(kTacticalReloadSOHRow)},
    {"TacticalCancelSOH", DefinitionRow(kTacticalCancelSOHRow)},
    {"SlideSpeed", DefinitionRow(kSlideSpeedRow)},
    {"WiderPelletSpread", DefinitionRow(kWiderPelletSpreadRow)},
    {"ADSSpread", DefinitionRow(kADSSpreadRow)},
    {"Range", DefinitionRow(kRangeRow)},
    {"Damage", DefinitionRow(kDamageRow)},
    {"TTK", DefinitionRow(kTTKRow)},
    {"DPS", DefinitionRow(kDPSRow)},
    {"BTK", DefinitionRow(kBTKRow)},
    {"VelocityTTK", DefinitionRow(kVelocityTTKRow)},
};

// A camo row holds its name and one label for each of three columns. The labels can be unrelated
// words, as here with "Spray" and "Grunge", so they have to be looked up and cannot be derived
// from the name.
constexpr Cell kSprayPaintCamoRow[] = {{"Name", "SprayPaint"},
                                       {"MW-Label", "SprayPaint"},
                                       {"CW-Label", "Spray"},
                                       {"CWZombies-Label", "Grunge"}};
// The CW-Label "Stripes" is also the name of another camo. CamoValue("Woodland", "CW-Label")
// yields "Stripes", but passing that result back in as a camo name would reach a different row.
// Keep names and labels apart.
constexpr Cell kWoodlandCamoRow[] = {{"Name", "Woodland"},
                                     {"MW-Label", "Woodland"},
                                     {"CW-Label", "Stripes"},
                                     {"CWZombies-Label", "Liquid"}};
constexpr Cell kDigitalCamoRow[] = {{"Name", "Digital"},
                                    {"MW-Label", "Digital"},
                                    {"CW-Label", "Classic"},
                                    {"CWZombies-Label", "Brushstroke"}};
constexpr Cell kDragonCamoRow[] = {{"Name", "Dragon"},
                                   {"MW-Label", "Dragon"},
                                   {"CW-Label", "Geometric"},
                                   {"CWZombies-Label", "Vintage"}};
constexpr Cell kSplinterCamoRow[] = {{"Name", "Splinter"},
                                     {"MW-Label", "Splinter"},
                                     {"CW-Label", "Flora"},
                                     {"CWZombies-Label", "Fauna"}};
// The labels "Topo" and "Topography" look alike but belong to different columns of this one row;
// the key is the short form.
constexpr Cell kTopoCamoRow[] = {{"Name", "Topo"},
                                 {"MW-Label", "Topo"},
                                 {"CW-Label", "Science"},
                                 {"CWZombies-Label", "Topography"}};
constexpr Cell kTigerCamoRow[] = {{"Name", "Tiger"},
                                  {"MW-Label", "Tiger"},
                                  {"CW-Label", "Psychadelic"},
                                  {"CWZombies-Label", "Infection"}};
// From here on the rows fill MW-Label and leave the other two labels as empty text. The cells stay
// in place, so the columns are the same for every camo.
constexpr Cell kStripesCamoRow[] = {
    {"Name", "Stripes"}, {"MW-Label", "Stripes"}, {"CW-Label", ""}, {"CWZombies-Label", ""}};
constexpr Cell kReptileCamoRow[] = {
    {"Name", "Reptile"}, {"MW-Label", "Reptile"}, {"CW-Label", ""}, {"CWZombies-Label", ""}};
constexpr Cell kSkullsCamoRow[] = {
    {"Name", "Skulls"}, {"MW-Label", "Skulls"}, {"CW-Label", ""}, {"CWZombies-Label", ""}};

// Joins each camo name to its row for CamoValue(). The key repeats the row's Name cell, and both
// must be changed together when a camo is renamed, along with the entry in kCamoNames.
constexpr DefinitionTable::Entry kCamoRows[] = {
    {"SprayPaint", DefinitionRow(kSprayPaintCamoRow)},
    {"Woodland", DefinitionRow(kWoodlandCamoRow)},
    {"Digital", DefinitionRow(kDigitalCamoRow)},
    {"Dragon", DefinitionRow(kDragonCamoRow)},
    {"Splinter", DefinitionRow(kSplinterCamoRow)},
    {"Topo", DefinitionRow(kTopoCamoRow)},
    {"Tiger", DefinitionRow(kTigerCamoRow)},
    {"Stripes", DefinitionRow(kStripesCamoRow)},
    {"Reptile", DefinitionRow(kReptileCamoRow)},
    {"Skulls", DefinitionRow(kSkullsCamoRow)},
};

// A plain list for callers that need the names without the rows. It has the same ten names in the
// same order as kCamoRows. A name added here without a row there would be listed, yet CamoValue()
// would return nothing for it.
constexpr std::string_view kCamoNames[] = {"SprayPaint", "Woodland", "Digital", "Dragon",
                                           "Splinter",   "Topo",     "Tiger",   "Stripes",
                                           "Reptile",    "Skulls"};
// The left text is the key and the right one is the label, and they can differ: STK is labelled
// "SHOTS". These keys are not stat tags. StatType("DAMAGE") returns empty text, because the stat
// row is keyed "Damage" and the comparison respects case.
constexpr LabelTable::Entry kDamageStats[] = {
    {"DAMAGE", "DAMAGE"}, {"TTK", "TTK"}, {"STK", "SHOTS"}, {"DPS", "DPS"}};
// The labels cannot be produced by replacing underscores with one character: in H_C_AVG the first
// becomes "&" and the second a space, giving "H&C AVG". Hence the explicit pairs.
constexpr LabelTable::Entry kBodyOptions[] = {{"HEAD", "HEAD"},         {"CHEST", "CHEST"},
                                              {"STOMACH", "STOMACH"},   {"LIMBS", "LIMBS"},
                                              {"H_C_AVG", "H&C AVG"},   {"H_C_S_AVG", "H&C&S AVG"},
                                              {"FULL_AVG", "FULL AVG"}, {"C_S_AVG", "C&S AVG"}};
// These names have no entry in kStatRows, so StatType() gives empty text for them and StatValue()
// gives no value.
constexpr std::string_view kSpecialStrings[] = {"SpecialString1", "SpecialString2",
                                                "SpecialString3"};

// The tables are constexpr, so they are built during compilation and nothing has to run at startup
// before they can be read. Each must follow the array it is made from.
constexpr DefinitionTable kStatDefn(kStatRows);
constexpr DefinitionTable kCamoDefn(kCamoRows);
constexpr LabelTable kDamageStatDefinitions(kDamageStats);
constexpr LabelTable kBodyOptionDefinitions(kBodyOptions);

} // namespace

// The span refers to the array above and does not own it. That array has static storage, so
// callers may keep the span or the names in it for the life of the program.
const std::span<const std::string_view> Definitions::CamoNames = kCamoNames;
// The public names are references to the constants in the unnamed namespace, so their types stay
// visible to callers while the objects keep internal linkage. Binding to constants needs no code
// at startup, so other static initialisers can use them in any order.
const DefinitionTable& Definitions::CamoDefn = kCamoDefn;
const DefinitionTable& Definitions::StatDefn = kStatDefn;
const LabelTable& Definitions::DamageStatDefinitions = kDamageStatDefinitions;
const LabelTable& Definitions::BodyOptionDefinitions = kBodyOptionDefinitions;
const std::span<const std::string_view> Definitions::SpecialStringStats = kSpecialStrings;

// Reads one column through StatValue() and folds "no such stat" and "no such column" into the same
// empty text. For example, "TTK" gives "Damage" and "Mag" gives "Ammo", while "ttk" gives "". A
// caller that must tell an unknown tag from an empty cell should use StatValue() itself.
std::string_view Definitions::StatType(std::string_view statTag) {
    return StatValue(statTag, "StatType").value_or("");
}

// The answer depends on the group cell alone, so putting a stat into or out of the damage group is
// done by editing its row, with no list of tags to update here. An unknown tag is compared as
// empty text.
bool Definitions::IsDamageStat(std::string_view statTag) {
    return StatType(statTag) == kDamageStatType;
}

// Range shares the group "Damage" with stats such as TTK and DPS, but it is the distance itself
// and not a figure that varies over it. It is therefore ruled out by its tag, and that test comes
// first so that no lookup is made for it.
bool Definitions::IsDamageStatOverRange(std::string_view statTag) {
    return statTag != "Range" && IsDamageStat(statTag);
}

// Finds the row for the tag, then asks it for the column. An unknown tag gives nullopt, and the
// cached row is left alone. Because the memory is thread_local, threads need no lock and cannot
// disturb each other's last row.
std::optional<std::string_view> Definitions::StatValue(std::string_view statTag,
                                                       std::string_view column) {
    // Callers ask for several columns of one stat in a row: the last row found is tried first.
    thread_local std::string_view lastTag;
    // Null means that this thread has not found a row yet. The pair is set together, so once this
    // is non-null lastTag names the row it points to.
    thread_local const DefinitionRow* lastRow = nullptr;
    const DefinitionRow* row = nullptr;
    // For "TTK" asked first for Unit and then for Format, the first call scans the table and the
    // second stops here after one comparison. The null test keeps an empty tag from matching the
    // initial empty lastTag.
    if (lastRow != nullptr && statTag == lastTag) {
        row = lastRow;
    } else {
        // Loops by reference instead of calling find(), because the cache needs the table's own
        // key as well as the row. Taking entries by value would leave lastRow pointing at a copy
        // that is gone after the loop step.
        for (const auto& entry : StatDefn) {
            if (entry.first == statTag) {
                // Stores the table's key and not statTag: the caller's text may be freed or
                // overwritten after this call, and a view of it would then make the next
                // comparison read invalid memory.
                lastTag = entry.first;
                // The address stays usable across calls because the table is a constant with
                // static storage and its entries do not move.
                lastRow = row = &entry.second;
                break;
            }
        }
    }
    // Nullopt here means that the tag matched no entry. A known tag still goes through get(), so
    // the column gets its own check.
    return row ? row->get(column) : std::nullopt;
}

// The camo counterpart of StatValue(), with the same result for an unknown name but no memory of
// the last row, so each call searches again. For example, "Topo" with "CW-Label" leads to
// "Science".
std::optional<std::string_view> Definitions::CamoValue(std::string_view camoName,
                                                       std::string_view column) {
    // The row itself is enough here, since no key has to be kept for a later call.
    const DefinitionRow* row = CamoDefn.find(camoName);
    return row ? row->get(column) : std::nullopt;
}

// Swaps between two spellings of one weapon class, so a caller whose search fails under one can
// try the other. The mapping runs both ways, and applying it twice returns the starting text. The
// comparison is exact, including case, hyphen and space. The returned views refer to string
// literals and so outlive the argument.
std::string_view Definitions::OtherClassSpelling(std::string_view weaponClass) {
    if (weaponClass == "Sub-Machine Gun") {
        return "Submachine Gun";
    }
    if (weaponClass == "Submachine Gun") {
        return "Sub-Machine Gun";
    }
    // A class with no second spelling gives an empty view, not the input, so callers should test
    // empty() before searching again. Its data pointer is null, so it must not be handed to a
    // function that expects a C string.
    return {};
}

} // namespace zorvik
