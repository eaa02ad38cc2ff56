#pragma once
// The RPM light map editor as assistive technology reads it: the map as a table of its
// 10 rows by 9 LEDs, each cell saying its colour and its row's threshold, the threshold
// boxes by their row, and the editor's buttons by the text on them.
class CEdits;
struct SVantor_Flash;
namespace Nrpm_panel {
class Crpm_panel;
}

void DescribeRpmPanel(Nrpm_panel::Crpm_panel& panel, SVantor_Flash& image, CEdits& edits);
