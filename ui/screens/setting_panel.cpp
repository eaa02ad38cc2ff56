#include "ui/screens/setting_panel.h"

#include "core/device/clock.h"
#include "core/device/image_access.h"
#include "core/edit/edits.h"
#include "core/image/address.h"
#include "core/image/counts.h"
#include "core/image/element.h"
#include "core/screens/element_reads.h"
#include "core/screens/hub_elements.h"
#include "core/screens/slider_position.h"
#include "ui/colour/drawing.h"
#include "ui/controls/backdrop.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/controls/notice_label.h"
#include "ui/screens/element_names.h"
#include "ui/screens/hub_notes.h"
#include "ui/screens/keil_panel.h"
#include "ui/screens/owner_name.h"
#include "ui/screens/selection.h"
#include "ui/screens/setting_panel_access.h"
#include "ui/screens/shift_light_picture.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointF>
#include <array>

namespace setting_panel {

namespace {
const QColor kCaptionGrey(138, 138, 138);
constexpr int kSpeedMargin = 20;
// The gear that opens the power-up lock panel, just after the owner's name.
constexpr QSize kOpenerSize(24, 24);
constexpr int kOpenerGap = 6;
constexpr int kModeListGap = 4;
// The dot on an element with an edit that has not reached the hub yet.
constexpr int kWaitingMark = 10;
constexpr const char* kOpenerTip = QT_TRANSLATE_NOOP("SettingPanel", "Steering wheel settings");
constexpr const char* kOwnerTip = QT_TRANSLATE_NOOP("SettingPanel", "Click to change the owner's name");
// Between the owner line and the note under it.
constexpr int kOwnerNoteGap = 2;
constexpr int kLineEditMargin = 2;
constexpr const char* kStripTip =
    QT_TRANSLATE_NOOP("SettingPanel",
                      "The shift lights at the live engine speed, as the studio works "
                      "them out.\nThe flashing at the top row is approximate.");

QString Translated(const char* text)
{
    return QCoreApplication::translate("SettingPanel", text);
}

QPixmap Picture(const QImage& image)
{
    return QPixmap::fromImage(image);
}

// A side key is an invisible hot area over its grip: selected, the grip is outlined in
// the white the other elements are marked with, over a faint wash so it reads as lit.
QPixmap SideKeyMark(QSize size)
{
    return Picture(PaintLabelA(14, 2, size.width(), size.height(), Qt::white, QColor(255, 255, 255, 36),
                               QColor(255, 255, 255, 36)));
}

// The outline of the element under the pointer: fainter than a selection's.
QPixmap HoverMark(ElementKind kind, QSize size)
{
    const QColor edge(255, 255, 255, 150);
    switch (kind) {
    case ElementKind::round_button:
    case ElementKind::small_button:
    case ElementKind::rotary_switch:
        return Picture(PaintCircle(size.width(), 2, edge, Qt::transparent));
    default:
        return Picture(PaintLabelA(kind == ElementKind::side_key ? 14 : 3, 1, size.width(), size.height(), edge,
                                   Qt::transparent, Qt::transparent));
    }
}

QString LedOverlay(int number, bool selected)
{
    return (selected ? QStringLiteral("selected_%1.png") : QStringLiteral("unselected_%1.png")).arg(number - 30);
}

// The strip's lenses, left to right, in its own pixels.
constexpr std::array<QPointF, kShiftLeds> StripLenses()
{
    std::array<QPointF, kShiftLeds> centres{};
    for (int i = 0; i < kShiftLeds; ++i)
        centres[static_cast<std::size_t>(i)] = QPointF(ShiftLightX(i), kShiftLightY);
    return centres;
}
}  // namespace

Csetting_panel::Csetting_panel(SVantor_Flash& image, CEdits& edits, Selection& selection)
    : image_(image),
      edits_(edits),
      selection_(selection)
{
    strip_blink_.setSingleShot(true);
    connect(&strip_blink_, &QTimer::timeout, this, &Csetting_panel::ShowStrip);
}

void Csetting_panel::Set()
{
    l[0] = MakeLabel(parent, {0, 50});
    l[0]->resize(1200, 650);
    // Beneath the home panel's controls: the hub picture, which carries this panel's hub
    // elements, and the chrome stay in front of this panel's ground.
    l[0]->lower();
    const FixedLabel labels[] = {
        {.entry = 1, .at = {240, 50}, .size = {30, 30}, .picture = "light_day.png"},
        {.entry = 2, .at = {240, 565}, .size = {30, 30}, .picture = "light_day.png"},
        {.entry = 10,
         .at = {273, 54},
         .text = QT_TRANSLATE_NOOP("SettingPanel", "RPM LED brightness"),
         .face = StudioFace::Medium,
         .points = 9},
        {.entry = 11,
         .at = {273, 569},
         .text = QT_TRANSLATE_NOOP("SettingPanel", "Button LED brightness"),
         .face = StudioFace::Medium,
         .points = 9},
    };
    BuildLabels(l, l[0], labels, "SettingPanel");

    BuildHubElements();

    const FixedLabel captions[] = {
        {.entry = 35,
         .at = {801, 98},
         .text = QT_TRANSLATE_NOOP("SettingPanel", "Haltech channels"),
         .points = 10.5,
         .colour = kCaptionGrey},
        {.entry = 36,
         .at = {801, 447},
         .text = QT_TRANSLATE_NOOP("SettingPanel", "Haltech keypad mode:"),
         .points = 10.5,
         .colour = kCaptionGrey},
        {.entry = 37,
         .at = {801, 478},
         .text = QT_TRANSLATE_NOOP("SettingPanel", "Current RPM:"),
         .points = 10.5,
         .colour = kCaptionGrey},
        {.entry = 12, .at = {0, 481}, .face = StudioFace::Medium, .points = 12},
    };
    BuildLabels(l, l[0], captions, "SettingPanel");
    AlignRight(l[12], kSpeedMargin);

    combobox1.parent = l[0];
    combobox1.size = QSize(80, 32);
    combobox1.location = QPoint(1100, 432);
    combobox1.str = {QStringLiteral("A"), QStringLiteral("B")};
    combobox1.Set();
    // Exactly the two entries show. The list opens to the left of the main entry, where
    // it covers captions only: below lies the live engine speed, above the live monitor.
    combobox1.base->resize(combobox1.base->width(), 75);
    combobox1.base->move(combobox1.location.x() - combobox1.base->width() - kModeListGap, combobox1.location.y());
    const QString mode_tip =
        QCoreApplication::translate("SettingPanel",
                                    "Haltech keypad mode, A or B: choose the one the Haltech ECU's keypad setting "
                                    "expects.\nThe hub is set to A after a firmware update; a choice is sent to "
                                    "the hub at once.");
    for (MyLabel* part : combobox1.item1.l)
        part->setToolTip(mode_tip);
    l[36]->setToolTip(mode_tip);

    BindSidePanels();
    BuildSliders();

    for (const auto& entry : combobox1.item) {
        const int mode = entry->index;
        for (MyLabel* label : entry->l)
            connect(label, &MyLabel::MouseUp, this, [this, mode] { OnSetHMode(mode); });
    }

    const FixedLabel owner[] = {{.entry = 48, .at = {30, 560}, .points = 9}};
    BuildLabels(l, l[0], owner, "SettingPanel");
    l[48]->raise();
    BuildOwnerEditor();
    BuildLockOpeners();

    haltech_panel.parent = l[0];
    haltech_panel.location = QPoint(801, 140);
    haltech_panel.Set();

    Update();
    DescribeSettingPanel(*this, image_, edits_, selection_);
}

void Csetting_panel::BuildHubElements()
{
    MyLabel* picture = hub_picture;
    const auto place = [&](int number, QWidget* on) {
        const ElementBox box = *HubElementBox(number);
        l[number] = MakeLabel(on, {box.x, box.y});
        l[number]->resize(box.width, box.height);
    };
    for (int number = kFirstButton; number <= kRightRotarySwitch; ++number) {
        place(number, picture);
        l[number]->setObjectName(QString::number(number));
        connect(l[number], &MyLabel::MouseUp, this, [this, number] { OnSet(number); });
    }
    for (int ring : {25, 26}) {
        place(ring, picture);
        l[ring]->SetImage(Picture(PaintCircle(60, 3, Qt::white, Qt::transparent)));
        l[ring]->hide();
    }
    for (int indicator = 27; indicator <= 30; ++indicator)
        place(indicator, picture);
    // Each hot area covers its indicator, which clips it to the indicator's size.
    for (int number = kFirstExtraLed; number < kFirstExtraLed + kExtraLeds; ++number) {
        l[number] = new MyLabel(l[number - 4]);
        l[number]->SetImage(LedOverlay(number, false));
        l[number]->setObjectName(QString::number(number));
        connect(l[number], &MyLabel::MouseUp, this, [this, number] { OnSet(number); });
    }
    BindPointing();
    place(46, picture);
    l[46]->setObjectName(QStringLiteral("46"));
    connect(l[46], &MyLabel::MouseDown, this, [this] { ShowRPMPanel(46); });
    l[46]->setToolTip(Translated(kStripTip));
    l[46]->raise();
    // Dark until a hub streams.
    l[46]->SetImage(StripPicture(strip_shown_));
}

// A first-time user learns by pointing that the picture is clickable: the element under
// the pointer is outlined, shows a hand, and names itself and what it does now.
void Csetting_panel::BindPointing()
{
    hover_ = MakeLabel(hub_picture, {});
    hover_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hover_->hide();
    const auto point_at = [this](MyLabel* area, int element) {
        area->setCursor(Qt::PointingHandCursor);
        connect(area, &MyLabel::MouseEnter, this, [this, area, element] {
            SVantor_Flash shown = ImageCopy(edits_.Link(), image_);
            const QString unread = UnreadNote(UnreadOf(element, edits_.Mirrored()));
            area->setToolTip(
                WithNote(WithNote(ElementTip(shown, element), unread), WaitingNote(edits_.Pending().Of(element))));
            ShowHover(element);
        });
        connect(area, &MyLabel::MouseLeave, this, [this] { hover_->hide(); });
    };
    for (int number = kFirstButton; number <= kRightRotarySwitch; ++number)
        point_at(l[number], number);
    // A selected switch's ring lies over it and takes its pointer.
    for (int ring : {25, 26})
        point_at(l[ring], ring - 2);
    for (int number = kFirstExtraLed; number < kFirstExtraLed + kExtraLeds; ++number)
        point_at(l[number], number);
}

void Csetting_panel::ShowWaiting()
{
    const auto mark = [this](int element, bool waits) {
        MyLabel*& shown = waiting_marks_[element];
        if (!waits) {
            if (shown)
                shown->hide();
            return;
        }
        if (!shown) {
            // At the element's top right corner, over the picture and clear of its colour.
            const int boxed = KindOf(element) == ElementKind::extra_led ? element - 4 : element;
            const ElementBox box = *HubElementBox(boxed);
            shown = MakeLabel(hub_picture, {box.x + box.width - kWaitingMark, box.y});
            shown->resize(kWaitingMark, kWaitingMark);
            shown->SetImage(Picture(PaintCircle(kWaitingMark, 1, QColor(28, 28, 28), kNoticeAmber)));
            shown->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        shown->show();
        shown->raise();
    };
    const CPendingEdits& pending = edits_.Pending();
    for (int element = kFirstButton; element <= kRightRotarySwitch; ++element)
        mark(element, !pending.Of(element).empty());
    for (int element = kFirstExtraLed; element < kFirstExtraLed + kExtraLeds; ++element)
        mark(element, !pending.Of(element).empty());
    // The strip stands for the RPM editor's edits, the only ones held back that can wait.
    std::vector<PendingEdit> strip = pending.List();
    std::erase_if(strip, [](const PendingEdit& waiting) { return !HeldBack(waiting.record.kind); });
    mark(46, !strip.empty());
    l[46]->setToolTip(
        WithNote(WithNote(Translated(kStripTip), UnreadNote(UnreadOfMap(edits_.Mirrored()))), WaitingNote(strip)));
    // An open side panel says it beside its title.
    const int index = selection_.index;
    const ElementKind kind = KindOf(index);
    if (keil_panel && keil_panel->l[0] && keil_panel->l[0]->isVisible() && kind != ElementKind::rotary_switch &&
        kind != ElementKind::none && kind != ElementKind::rpm_strip)
        keil_panel->ShowElement(index, selection_.led_mode, NoteOf(index, edits_.Mirrored(), pending));
}

void Csetting_panel::ShowHover(int index)
{
    const ElementKind kind = KindOf(index);
    // An extra LED's hot area lies in its indicator, which the outline follows.
    const ElementBox box = *HubElementBox(kind == ElementKind::extra_led ? index - 4 : index);
    hover_->setGeometry(box.x, box.y, box.width, box.height);
    hover_->SetImage(HoverMark(kind, hover_->size()));
    hover_->show();
    hover_->raise();
}

void Csetting_panel::BuildSliders()
{
    const auto build = [&](Ctrackbar& slider, QPoint at) {
        slider.parent = l[0];
        slider.location = at;
        slider.min = kBrightnessMin;
        slider.max = kBrightnessMax;
        slider.click_step = kBrightnessClickStep;
        slider.value_text = [](int value) { return QStringLiteral("%1 %").arg(BrightnessPercent(value)); };
        slider.Set();
        const QString tip =
            QCoreApplication::translate("SettingPanel",
                                        "Brightness, as a percentage of full. + and - move it by 5 %; "
                                        "with Shift held, by one step of 255");
        for (MyLabel* part : {slider.back_slider, slider.add, slider.minus, slider.value_label})
            part->setToolTip(tip);
    };
    build(led_brightness, {240, 85});
    build(button_brightness, {230, 605});
    connect(&led_brightness, &Ctrackbar::ValueChosen, this, [this](int value) {
        edits_.SetBrightness(Brightness::rpm_leds, static_cast<std::uint8_t>(value));
        ShowStrip();
    });
    connect(&button_brightness, &Ctrackbar::ValueChosen, this, [this](int value) {
        edits_.SetBrightness(Brightness::button_leds, static_cast<std::uint8_t>(value));
        DrawButtons();
        DrawSelected();
    });
}

void Csetting_panel::BuildLockOpeners()
{
    // A gear in the studio's look says there is more to set.
    l[51] = MakeLabel(l[0], {});
    l[51]->resize(kOpenerSize);
    l[51]->SetImage(QStringLiteral("settings_normal.png"));
    connect(l[51], &MyLabel::MouseEnter, this, [this] { l[51]->SetImage(QStringLiteral("settings_enter.png")); });
    connect(l[51], &MyLabel::MouseLeave, this, [this] { l[51]->SetImage(QStringLiteral("settings_normal.png")); });
    l[51]->setToolTip(Translated(kOpenerTip));
    l[51]->setCursor(Qt::PointingHandCursor);
    l[51]->raise();
    PlaceLockOpeners();
}

void Csetting_panel::ShowOwner(const QString& owner)
{
    const QString line = QCoreApplication::translate("SettingPanel", "%1's VANTOR");
    // The line and the gear after it end before the "Button LED brightness" row's icon:
    // reaching over it would turn a click on the caption into opening the lock panel.
    const int room = l[2]->x() - 2 * kOpenerGap - kOpenerSize.width() - l[48]->x();
    const QFontMetrics metrics(l[48]->font());
    QString shown = owner;
    int budget = room - metrics.horizontalAdvance(line.arg(QString()));
    bool elided = false;
    for (;;) {
        l[48]->setText(line.arg(shown));
        const int over = l[48]->width() - room;
        if (over <= 0 || shown.isEmpty())
            break;
        // The label measures its text a little differently from the elision; the whole
        // name's overflow says nothing of that.
        if (elided)
            budget -= over;
        elided = true;
        shown = metrics.elidedText(owner, Qt::ElideRight, budget);
    }
    const QString owner_tip = Translated(kOwnerTip);
    l[52]->setToolTip(shown == owner ? owner_tip : line.arg(owner) + QLatin1Char('\n') + owner_tip);
    PlaceLockOpeners();
}

void Csetting_panel::PlaceLockOpeners()
{
    const QRect owner = l[48]->geometry();
    l[52]->setGeometry(owner);
    l[51]->move(owner.x() + owner.width() + kOpenerGap, owner.center().y() - kOpenerSize.height() / 2);
}

QString Csetting_panel::HeldOwner() const
{
    return ReadImage(edits_.Link(), image_, [](const SVantor_Flash& held) {
        return OwnerName(held.factory.user_name, sizeof held.factory.user_name);
    });
}

void Csetting_panel::BuildOwnerEditor()
{
    l[52] = MakeLabel(l[0], {});
    l[52]->setCursor(Qt::PointingHandCursor);
    l[52]->setFocusPolicy(Qt::StrongFocus);
    l[52]->installEventFilter(this);
    l[52]->raise();
    connect(l[52], &MyLabel::MouseUp, this, [this] { EditOwner(); });

    l[49] = MakeLabel(l[0], {});
    l[49]->setFont(l[48]->font());
    l[49]->SetForeColor(kCaptionGrey);
    l[49]->SetAutoSize(true);
    l[49]->hide();

    // Styled as the line it replaces, so editing reads as typing into the line itself.
    owner_editor_ = new QLineEdit(l[0]);
    owner_editor_->setFont(l[48]->font());
    owner_editor_->setFrame(false);
    owner_editor_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; padding: 0; "
                                                "border: none; border-bottom: 1px solid %2; }")
                                     .arg(l[48]->ForeColor().name(), kCaptionGrey.name()));
    owner_editor_->installEventFilter(this);
    owner_editor_->hide();
    connect(owner_editor_, &QLineEdit::returnPressed, this, &Csetting_panel::SendOwner);
}

void Csetting_panel::EditOwner()
{
    l[49]->hide();
    owner_editor_->setText(HeldOwner());
    // The room the line may take, up to the next row's icon.
    const QRect line = l[48]->geometry();
    // QLineEdit keeps a margin of its own before the text; the text starts where the
    // line's did.
    owner_editor_->setGeometry(line.x() - kLineEditMargin, line.y(), l[2]->x() - kOpenerGap - line.x(),
                               line.height());
    l[48]->hide();
    l[51]->hide();
    l[52]->hide();
    owner_editor_->show();
    owner_editor_->raise();
    owner_editor_->setFocus();
    owner_editor_->selectAll();
}

void Csetting_panel::SendOwner()
{
    const QByteArray name = owner_editor_->text().toUtf8();
    const CEdits::OwnerNameEdit edit = edits_.SetOwnerName(std::string_view(name.constData(), name.size()));
    CloseOwnerEditor();
    l[52]->setFocus();
    QString note;
    switch (edit.problem) {
    case OwnerNameProblem::control_character:
        note = Translated(QT_TRANSLATE_NOOP("SettingPanel",
                                            "Not changed: a name cannot hold a line break, a tab "
                                            "or another control character."));
        break;
    case OwnerNameProblem::not_utf8:
        note =
            Translated(QT_TRANSLATE_NOOP("SettingPanel", "Not changed: the name is not text the hub can keep."));
        break;
    case OwnerNameProblem::none:
        if (edit.cut)
            note =
                Translated(QT_TRANSLATE_NOOP("SettingPanel", "Shortened to the %1 bytes of a name the hub keeps."))
                    .arg(kOwnerNameBytes);
        break;
    }
    if (note.isEmpty())
        return;
    // Under the line, left of the button LED brightness row.
    l[49]->setText(BrokenToWidth(note, l[49]->font(), l[2]->x() - kOpenerGap - l[48]->x()));
    l[49]->move(l[48]->x(), l[48]->geometry().bottom() + kOwnerNoteGap);
    l[49]->show();
}

void Csetting_panel::CloseOwnerEditor()
{
    owner_editor_->hide();
    l[48]->show();
    l[51]->show();
    l[52]->show();
    // What the image holds now: the name sent, cut as the hub keeps it, or the old one.
    ShowOwner(HeldOwner());
}

bool Csetting_panel::eventFilter(QObject* watched, QEvent* event)
{
    const auto key = [event] { return static_cast<QKeyEvent*>(event)->key(); };
    if (watched == l[52] && event->type() == QEvent::KeyPress &&
        (key() == Qt::Key_Return || key() == Qt::Key_Enter || key() == Qt::Key_F2)) {
        EditOwner();
        return true;
    }
    if (watched == owner_editor_ && owner_editor_->isVisible()) {
        // Escape belongs to the editor while it is open, not to the window's shortcut
        // that closes the panel in front.
        if (event->type() == QEvent::ShortcutOverride && key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && key() == Qt::Key_Escape) {
            CloseOwnerEditor();
            l[52]->setFocus();
            return true;
        }
        // The editor's own menu takes the focus for a while; anywhere else it is gone.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            CloseOwnerEditor();
    }
    return QObject::eventFilter(watched, event);
}

// --- looks of the hub elements -------------------------------------------------------

void Csetting_panel::DrawButton(int number, bool selected)
{
    // Unselected, a button shows its light as the hub does, at the button LED brightness.
    const QColor light = ScreenColour(AtBrightness(ReadField(edits_.Link(), *ButtonLed(image_, number, 0)),
                                                   ReadField(edits_.Link(), image_.button_brightness)));
    const QColor& working = selection_.color;
    if (KindOf(number) == ElementKind::round_button) {
        l[number]->SetImage(
            Picture(selected ? PaintCircle(36, 2, Qt::white, working) : PaintCircle(36, 0, light, light)));
    } else {
        l[number]->SetImage(Picture(selected ? PaintDonut(24, 4, 2, working, Qt::white, Qt::transparent)
                                             : PaintCircle(24, 4, light, Qt::transparent)));
    }
}

void Csetting_panel::DrawButtons()
{
    for (int number = kFirstButton; number < kFirstButton + kLedButtons; ++number)
        DrawButton(number, false);
}

void Csetting_panel::FillExtraLed(int number, bool selected)
{
    l[number - 4]->SetBackColor(selected ? selection_.color
                                         : ScreenColour(ReadField(edits_.Link(), *ExtraLed(image_, number))));
    l[number]->SetImage(LedOverlay(number, selected));
}

void Csetting_panel::DrawUnselected()
{
    const int index = selection_.index;
    switch (KindOf(index)) {
    case ElementKind::round_button:
    case ElementKind::small_button:
        DrawButton(index, false);
        break;
    case ElementKind::extra_led:
        FillExtraLed(index, false);
        break;
    case ElementKind::side_key:
        l[index]->SetImage(QPixmap());
        break;
    case ElementKind::rotary_switch:
        l[index + 2]->hide();
        l[index + 2]->stackUnder(l[index]);
        break;
    default:
        break;
    }
}

void Csetting_panel::DrawSelected()
{
    const int index = selection_.index;
    switch (KindOf(index)) {
    case ElementKind::round_button:
    case ElementKind::small_button:
        DrawButton(index, true);
        break;
    case ElementKind::extra_led:
        FillExtraLed(index, true);
        break;
    case ElementKind::side_key:
        l[index]->SetImage(SideKeyMark(l[index]->size()));
        break;
    case ElementKind::rotary_switch:
        l[index + 2]->show();
        l[index + 2]->raise();
        break;
    default:
        break;
    }
}

// --- selection -----------------------------------------------------------------------

void Csetting_panel::OnSet(int number)
{
    DrawUnselected();
    selection_.index = number;
    if (KindOf(selection_.index) == ElementKind::extra_led)
        selection_.led_mode = 0;
    // Side keys carry a key and no light: the working colour stays as it was.
    if (const SLedData* colour = WorkingColour(image_, selection_.index, selection_.led_mode))
        selection_.SetWorkingColour(ReadField(edits_.Link(), *colour));
    DrawSelected();
    OpenSidePanel();
}

void Csetting_panel::ShowRPMPanel(int number)
{
    DrawUnselected();
    OnBack2Setting(nullptr, nullptr);
    emit RpmStripChosen();
    selection_.index = number;
}

// --- refresh ---------------------------------------------------------------------------

void Csetting_panel::UpdateSettings()
{
    edits_.LimitToShown();
    ShowSettings();
    emit Refreshed();
    ShowOwner(HeldOwner());
    // Every connection's full read draws the monitor too: the live input redraws it only on
    // a change, which a hub left idle never makes.
    haltech_panel.Update(keypad.key_data, keypad.led_data);
    ShowStrip();
}

void Csetting_panel::ShowSettings()
{
    DrawButtons();
    // A selected extra LED keeps its overlay and shows the refreshed colour.
    for (int number = kFirstExtraLed; number < kFirstExtraLed + kExtraLeds; ++number)
        l[number - 4]->SetBackColor(ScreenColour(ReadField(edits_.Link(), *ExtraLed(image_, number))));

    // Both travel in one reply: read or not, they are so together.
    const bool brightness_read = edits_.Mirrored().brightness;
    led_brightness.value = ReadField(edits_.Link(), image_.led_brightness);
    led_brightness.unread = !brightness_read;
    led_brightness.Update();
    button_brightness.value = ReadField(edits_.Link(), image_.button_brightness);
    button_brightness.unread = !brightness_read;
    button_brightness.Update();
    ShowWaiting();

    combobox1.item1.SetText(combobox1.item[ReadField(edits_.Link(), image_.haltech.hmode)]->text);
}

void Csetting_panel::UpdateData(const LiveView& view)
{
    if (view.keypad != keypad) {
        keypad = view.keypad;
        haltech_panel.Update(keypad.key_data, keypad.led_data);
    }
    hub_ = true;
    engine_speed_ = view.engine_speed;
    ShowSpeed();
    ShowStrip();
}

// The link worker hands on a running engine's speed at a reading pace (LivePace), so
// the figures follow every view they are given.
void Csetting_panel::ShowSpeed()
{
    const QString figures = QString::number(engine_speed_);
    if (figures == l[12]->text())
        return;
    l[12]->setText(figures);
    AlignRight(l[12], kSpeedMargin);
    // Drawn over a copy of the window's picture, the label repaints alone.
    KeepOverBackdrop(l[12], speed_backdrop_);
}

void Csetting_panel::ShowHub(bool connected)
{
    if (connected == hub_)
        return;
    hub_ = connected;
    if (!connected) {
        // No hub says what is pressed or how fast the engine turns: the keypad shows
        // nothing held and the speed no figure, rather than the last a hub reported,
        // where the screens stay in view (a setup document open with no hub).
        keypad = {};
        haltech_panel.Update(keypad.key_data, keypad.led_data);
        l[12]->setText(QStringLiteral("\u2013"));
        AlignRight(l[12], kSpeedMargin);
        KeepOverBackdrop(l[12], speed_backdrop_);
    } else {
        ShowSpeed();
    }
    ShowStrip();
}

void Csetting_panel::ShowStrip()
{
    const std::optional<int> speed = hub_ ? std::optional(engine_speed_) : std::nullopt;
    if (speed != speed_told_) {
        speed_told_ = speed;
        emit LiveSpeed(speed);
    }
    // The map, thresholds and brightness as the image holds them: what the hub shows
    // once the editor's edits are saved.
    const auto at_speed = [this](const SVantor_Flash& held) {
        return ShiftBarAt(held, ImageThresholds(held), engine_speed_);
    };
    const ShiftBar bar = hub_ ? ReadImage(edits_.Link(), image_, at_speed) : ShiftBar{};
    const std::uint64_t now = TheClock().NowMs();
    // Armed afresh only for an earlier turn: re-arming on every report of a running
    // engine would cost a timer change each time for the same turn.
    if (const auto turn = NextFlashTurn(bar, now)) {
        if (!strip_blink_.isActive() || strip_blink_.remainingTime() > static_cast<int>(*turn))
            strip_blink_.start(static_cast<int>(*turn));
    } else
        strip_blink_.stop();
    const ShiftLeds leds = ShiftLedsAt(bar, now);
    if (leds == strip_shown_)
        return;
    strip_shown_ = leds;
    l[46]->SetImage(StripPicture(leds));
}

// A running engine moves the strip through the same few rows over and over, and the
// lenses' glow is costly to draw: each look is drawn once and kept while the map, its
// colours and the brightness give the same few.
QPixmap Csetting_panel::StripPicture(const ShiftLeds& leds)
{
    // Drawn over a copy of the hub picture beneath it, the strip repaints alone.
    if (strip_backdrop_.Follow(l[46]))
        strip_pictures_.clear();
    for (const auto& [drawn, picture] : strip_pictures_) {
        if (drawn == leds)
            return picture;
    }
    // Every row of the map, dark, and the flash's dark half, with room for an edit.
    constexpr std::size_t kKept = 2 * (kRpmRows + 2);
    if (strip_pictures_.size() == kKept)
        strip_pictures_.clear();
    static constexpr std::array<QPointF, kShiftLeds> kLenses = StripLenses();
    QPixmap picture = strip_backdrop_.Picture();
    QPainter painter(&picture);
    painter.drawImage(QPoint(),
                      PaintShiftLights(l[46]->size(), kLenses, kShiftLightRadius + 0.5, leds, Qt::transparent));
    painter.end();
    strip_pictures_.emplace_back(leds, picture);
    return picture;
}

// --- keypad mode -------------------------------------------------------------------------

void Csetting_panel::OnSetHMode(int mode)
{
    combobox1.item1.SetText(combobox1.str[mode]);
    // The open list loses the focus to the panel's base and hides.
    l[0]->setFocus(Qt::OtherFocusReason);
    // The image stays the single source of truth: it must agree with what the hub now
    // holds, not wait for the next full read.
    edits_.SetKeypadMode(static_cast<std::uint8_t>(mode));
}

}  // namespace setting_panel
