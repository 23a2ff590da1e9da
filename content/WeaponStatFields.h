#pragma once

// The 34 base stats of a weapon, in order. `Weapon` holds their base values and `Attachment`
// their multipliers under the same names (the stat tags of the definition tables).
// clang-format off
#define ZV_WEAPON_STAT_FIELDS(F)                                                                   \
    F(RPM)                                                                                         \
    F(BPM)                                                                                         \
    F(TriggerDelay)                                                                                \
    F(VelocityMPS)                                                                                 \
    F(VehicleDamage)                                                                               \
    F(MeleeAttackSpeed)                                                                            \
    F(MovementSpeedMPM)                                                                            \
    F(SprintSpeed)                                                                                 \
    F(ShootingMovementSpeed)                                                                       \
    F(SprintToFire)                                                                                \
    F(ADSMovementSpeedMPM)                                                                         \
    F(ADSSpeed)                                                                                    \
    F(ADSZoom)                                                                                     \
    F(VerticalRecoilControl)                                                                       \
    F(HorizontalRecoilControl)                                                                     \
    F(CenteringSpeed)                                                                              \
    F(IdleSwayControl)                                                                             \
    F(AimFlinchStability)                                                                          \
    F(HipfireAccuracy)                                                                             \
    F(Mag)                                                                                         \
    F(MagsHeld)                                                                                    \
    F(StartingAmmo)                                                                                \
    F(AmmoCapacity)                                                                                \
    F(RevealDistance)                                                                              \
    F(RadarSignatureFade)                                                                          \
    F(ReloadSpeed)                                                                                 \
    F(ReloadCancel)                                                                                \
    F(TacticalReload)                                                                              \
    F(TacticalCancel)                                                                              \
    F(ReloadSpeedSOH)                                                                              \
    F(ReloadCancelSOH)                                                                             \
    F(TacticalReloadSOH)                                                                           \
    F(TacticalCancelSOH)                                                                           \
    F(SlideSpeed)
// clang-format on
