/*
 * Holds the user's choices as plain bool flags on an object that survives scene loads, and a
 * second such object that keeps the screen awake. One macro list is the source for both the fields
 * and the table behind flags(), so the two cannot drift apart. Callers name groups with
 * FlagGroups; clear and setAlone walk the table and touch the rows whose group is in the set. Both
 * surviving classes publish themselves through a static inst, which is filled in initialise, so it
 * must not be relied on earlier.
 */
#pragma once

#include "platform/core/SceneObject.h"

#include <initializer_list>
#include <span>

namespace talvero {

// The groups of the scene-surviving flags: a reset clears groups, a choice sets its flag alone
// among the flags of its groups.
enum class FlagGroup {
    // Each enumerator's position becomes its bit number in FlagGroups: Products is bit 0,
    // InternalFinishes bit 7. New groups may go anywhere as long as the total fits the bits of an
    // unsigned.
    Products,
    Markers, // nothing chosen yet
    // Window and door rooms share this group, so setAlone with Rooms for _KitchenSelectedDoor also
    // clears _KitchenSelected and the other window rooms.
    Rooms,   // the window rooms, then the door rooms
    // Kept apart from DoorModels, so clearing the window models leaves a chosen door model
    // standing; pass both groups to drop both.
    WindowModels,
    DoorModels,
    // The finishes are split in three so that a caller picks how far a choice reaches:
    // UpvcFinishes with AluminiumFinishes covers nine flags and leaves the four of
    // InternalFinishes alone.
    UpvcFinishes,
    AluminiumFinishes,
    InternalFinishes,
};

// Every flag once, with its group, in declaration order.
#define TALVERO_STATICS_FLAGS(X)                                                                   \
    X(Products, _isUPVCCategory)                                                                   \
    X(Products, _isWindowSelected)                                                                 \
    X(Products, _isDoorSelected)                                                                   \
    X(Markers, _noWindowSelected)                                                                  \
    X(Markers, _noTextureSelectedWindow)                                                           \
    X(Markers, _noTextureSelectedDoor)                                                             \
    X(Rooms, _DrawingRoomSelected)                                                                 \
    X(Rooms, _BedroomSelected)                                                                     \
    X(Rooms, _KitchenSelected)                                                                     \
    X(Rooms, _BathroomSelected)                                                                    \
    X(Rooms, _BalconySelected)                                                                     \
    X(Rooms, _LiveviewSelected)                                                                    \
    X(Rooms, _DrawingRoomSelectedDoor)                                                             \
    X(Rooms, _BedroomSelectedDoor)                                                                 \
    X(Rooms, _KitchenSelectedDoor)                                                                 \
    X(Rooms, _BathroomSelectedDoor)                                                                \
    X(Rooms, _BalconySelectedDoor)                                                                 \
    X(Rooms, _LiveviewSelectedDoor)                                                                \
    X(WindowModels, _Sliding1Sel)                                                                  \
    X(WindowModels, _Sliding2Sel)                                                                  \
    X(WindowModels, _Sliding3Sel)                                                                  \
    X(WindowModels, _Sliding4Sel)                                                                  \
    X(WindowModels, _Casement1Sel)                                                                 \
    X(WindowModels, _Casement2Sel)                                                                 \
    X(WindowModels, _Casement3Sel)                                                                 \
    X(WindowModels, _Casement4Sel)                                                                 \
    X(WindowModels, _Casement5Sel)                                                                 \
    X(WindowModels, _Casement6Sel)                                                                 \
    X(WindowModels, _TandT1Sel)                                                                    \
    X(WindowModels, _TandT2Sel)                                                                    \
    X(WindowModels, _TandT3Sel)                                                                    \
    X(WindowModels, _Comb1Sel)                                                                     \
    X(WindowModels, _Comb2Sel)                                                                     \
    X(WindowModels, _Comb3Sel)                                                                     \
    X(WindowModels, _Comb4Sel)                                                                     \
    X(WindowModels, _Villa1Sel)                                                                    \
    X(WindowModels, _Villa2Sel)                                                                    \
    X(WindowModels, _Villa3Sel)                                                                    \
    X(WindowModels, _Villa4Sel)                                                                    \
    X(DoorModels, slimSlider1Sel)                                                                  \
    X(DoorModels, slimSlider2Sel)                                                                  \
    X(DoorModels, slimSlider3Sel)                                                                  \
    X(DoorModels, _liftSlidedoor1Sel)                                                              \
    X(DoorModels, _liftSlidedoor2Sel)                                                              \
    X(DoorModels, _liftSlidedoor3Sel)                                                              \
    X(DoorModels, _caseDoor1Sel)                                                                   \
    X(DoorModels, _caseDoor2Sel)                                                                   \
    X(DoorModels, _caseDoor3Sel)                                                                   \
    X(DoorModels, _caseDoor4Sel)                                                                   \
    X(DoorModels, _SlidingDoor1Sel)                                                                \
    X(DoorModels, _SlidingDoor2Sel)                                                                \
    X(DoorModels, _SlidingDoor3Sel)                                                                \
    X(DoorModels, _SlidingDoor4Sel)                                                                \
    X(DoorModels, _SlideFoldDoor1Sel)                                                              \
    X(DoorModels, _SlideFoldDoor2Sel)                                                              \
    X(DoorModels, _SlideFolddoor3Sel)                                                              \
    X(DoorModels, _SlideFolddoor4Sel)                                                              \
    X(DoorModels, _SlideFoldDoor5Sel)                                                              \
    X(DoorModels, _internalKitchen1)                                                               \
    X(DoorModels, _internalKitchen2)                                                               \
    X(UpvcFinishes, _WalnutSelected)                                                               \
    X(UpvcFinishes, _LightOakSelected)                                                             \
    X(UpvcFinishes, _DarkOakSelected)                                                              \
    X(UpvcFinishes, _WhitePristineSelected)                                                        \
    X(UpvcFinishes, _MahagonySelected)                                                             \
    X(UpvcFinishes, _SilverBrushSelected)                                                          \
    X(UpvcFinishes, _FlemishGoldSelected)                                                          \
    X(InternalFinishes, _NaturalOakSelected)                                                       \
    X(InternalFinishes, _TeakSelected)                                                             \
    X(InternalFinishes, _WhiteOakSelected)                                                         \
    X(InternalFinishes, _WalnutIntSelected)                                                        \
    X(AluminiumFinishes, _champagneGold)                                                           \
    X(AluminiumFinishes, _diamondGrey)

// Declared ahead because the Flag alias below names the class before its definition; a pointer to
// member needs no more than that.
class Statics_NonDestructables;
// One of the flags below.
using Flag = bool Statics_NonDestructables::*;

// A set of flag groups: `FlagGroup::UpvcFinishes | FlagGroup::AluminiumFinishes`.
class FlagGroups {
public:
    // Left implicit so that a single group can be passed where a set is expected, as in
    // clear(FlagGroup::Rooms). The group becomes one bit: Rooms is 2, giving 1 << 2 = 4.
    constexpr FlagGroups(FlagGroup g) : bits_(1u << unsigned(g)) {}
    // Tests the group's bit against the mask. For Rooms | WindowModels the mask is 4 | 8 = 12, so
    // has(DoorModels) computes 12 & 16 = 0 and is false.
    constexpr bool has(FlagGroup g) const { return (bits_ & FlagGroups(g).bits_) != 0; }
    // Joins sets of more than two groups: in a chain such as A | B | C the first step yields a
    // FlagGroups, and the last group converts to one through the implicit constructor.
    friend constexpr FlagGroups operator|(FlagGroups a, FlagGroups b) {
        return FlagGroups(a.bits_ | b.bits_);
    }

private:
    // Private and explicit, so outside code cannot turn a raw number into a set; masks are built
    // only from named groups. A FlagGroup never lands here, because a scoped enum does not convert
    // to unsigned.
    constexpr explicit FlagGroups(unsigned bits) : bits_(bits) {}
    unsigned bits_;
};

// Needed for the first step of a chain: the friend operator above is found only when an operand is
// already a FlagGroups, and a scoped enum has no built-in `|`. UpvcFinishes | AluminiumFinishes
// gives 32 | 64 = 96.
constexpr FlagGroups operator|(FlagGroup a, FlagGroup b) {
    return FlagGroups(a) | FlagGroups(b);
}

// The user's current choices, kept across scene loads: one instance, the first one made.
class Statics_NonDestructables : public platform::Behaviour {
public:
    // Set by the first instance to run initialise. A later scene's copy finds it filled and leaves
    // it unchanged, so the flags seen through it are those of the kept instance.
    static inline platform::Handle<Statics_NonDestructables> inst;

    // Either makes this the kept instance or destroys its whole object, including any other
    // component placed on it. Do not put scene-specific components on the same object, as they
    // would go with the duplicate.
    void initialise() override;

#define TALVERO_STATICS_FIELD(group, name) bool name = false;
    // Expands to one public bool per row, all starting false; the group is ignored here and
    // matters only in the flags() table. As every row becomes a member of this class, names must
    // be unique across groups, which is why _WalnutSelected and _WalnutIntSelected differ.
    TALVERO_STATICS_FLAGS(TALVERO_STATICS_FIELD)
#undef TALVERO_STATICS_FIELD

    struct FlagInfo {
        // The field's own spelling, made from the macro row, so renaming a flag also changes the
        // text that dumps and tests see.
        const char* name;
        // Says which field, not on which object; it has to be applied to an instance, as clear
        // does with this->*f.field.
        Flag field;
        FlagGroup group;
    };
    // All flags in declaration order, for resets, placeholders, dumps and tests.
    static std::span<const FlagInfo> flags();

    // Clears every flag of the groups.
    void clear(FlagGroups groups);
    // Sets `flag` and clears the other flags of the groups.
    void setAlone(Flag flag, FlagGroups groups);
};

// Keeps the screen awake; one instance survives loads.
class Statics : public platform::Behaviour {
public:
    // Separate from the inst above: each class keeps its own first instance, so destroying a
    // duplicate of one says nothing about the other.
    static inline platform::Handle<Statics> inst;
    // Asks for the awake screen before checking for a duplicate, so each scene that carries a copy
    // renews the request.
    void initialise() override;
};

} // namespace talvero
