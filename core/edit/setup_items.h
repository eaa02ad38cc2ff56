#pragma once
// The settings a setup file carries, as named stretches of the image: what a Load copies
// into the image (and its undo copies back), and what the check after it compares with
// the hub's answer. Each item is named as its place in the file ("buttons[3].led.green"),
// so a message about it points at the line to look at.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/device/configuration_answers.h"
#include "core/image/counts.h"
#include "core/image/flash.h"

struct SetupItem {
    std::string name;
    std::size_t offset;
    std::size_t size;
    // Whether a read with these answers brought this item back from the hub. Empty for
    // the items no read brings back: the effects of buttons 5 and up are sent but never
    // read.
    std::function<bool(const ConfigurationAnswers&)> answered;
};

inline constexpr const char* kLedModeNames[kLedModes] = {"light", "green", "orange", "red"};

// Every item, in the order of the file.
const std::vector<SetupItem>& SetupItems();

// Copies every item of `from` into `to`; nothing else of `to` changes.
void ApplySetup(const SVantor_Flash& from, SVantor_Flash& to);

// The owner's name: a setup file, a document and their difference carry it, and an Apply
// sends it when it differs, but a Load writes the settings alone and leaves the hub's
// owner as it is, so it is no item of SetupItems.
const SetupItem& OwnerItem();
void ApplyOwner(const SVantor_Flash& from, SVantor_Flash& to);

// The items the full read brings back that differ between what was sent and what the
// hub now holds, by name, in the order of the file.
std::vector<std::string> DifferingItems(const SVantor_Flash& sent, const SVantor_Flash& held);

// Every item that differs between a and b, read back or not, then the owner's name when
// it differs, by name, in the order of the file.
std::vector<std::string> DifferingSettings(const SVantor_Flash& a, const SVantor_Flash& b);

// What a read back after sending a setup shows, by name, in the order of the file.
struct ItemCheck {
    // Answered, and the hub holds other bytes than were sent.
    std::vector<std::string> differing;
    // Their request got no answer, so the image still holds what was sent and nothing
    // is known about the hub's.
    std::vector<std::string> unread;
};
ItemCheck CheckItems(const SVantor_Flash& sent, const SVantor_Flash& held, const ConfigurationAnswers& answers);
