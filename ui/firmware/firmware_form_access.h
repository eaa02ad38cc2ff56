#pragma once
// The firmware update dialog as assistive technology reads it: its close and action
// buttons, and its message an alert that a reader speaks at each new stage, failure or
// outcome.
namespace Nfirmware_form {
class Cfirmware_form;
}

void DescribeFirmwareForm(Nfirmware_form::Cfirmware_form& form);
