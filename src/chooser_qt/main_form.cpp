#include "chooser_qt/main_form.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>
#include <QWindow>

#include "chooser_qt/button_glyphs.h"
#include "chooser_qt/count_accessible.h"
#include "chooser_qt/glyph_button.h"
#include "chooser_qt/legible_colour.h"
#include "chooser_qt/program_icon.h"
#include "framework/library_failure.h"
#include "profile/catalogue.h"
#include "profile/profile_names.h"

namespace vorl {
namespace {

constexpr const char* kCaption = "Vorl Boot";

// Where a label's line of text stands on, below its top, in whatever faces
// its text is drawn: the line is centred in the label.
qreal Baseline(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return 0;
  return (label.height() - line.height()) / 2 + line.ascent();
}

// A text of the window in the user's language, where a catalogue has it.
QString Tr(const char* source) { return QCoreApplication::translate("VorlBoot", source); }

// Faces of the designed one's width, then any sans serif. The designed faces
// (MS Sans Serif, System) are on no Linux desktop, and fontconfig searches
// at length for each family it does not have before the window can show.
QFont DesignFont(int pixels, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("Helvetica"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A wider face than the designed one is made smaller until `sample` fits
// in `width`, so that every caption keeps its designed place.
QFont FittedTo(QFont font, const QString& sample, int width) {
  while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(sample) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

// The designed colour of a widget's text, legible on what each kind of text
// stands on: the window, the list's base, the buttons.
void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Legible(colour, palette, QPalette::Window));
  palette.setColor(QPalette::Text, Legible(colour, palette, QPalette::Base));
  palette.setColor(QPalette::ButtonText, Legible(colour, palette, QPalette::Button));
  widget->setPalette(palette);
}

// The primary monitor; where the display marks none, the one under the
// pointer, since that is where the user looks.
QScreen* ChooserScreen(Monitors& monitors) {
  if (QGuiApplication::screens().size() <= 1) return QGuiApplication::primaryScreen();
  if (!monitors.PrimaryMarked()) {
    if (QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos())) return underPointer;
  }
  return QGuiApplication::primaryScreen();
}

constexpr const char* kCountName = "Label1";

// Screen readers take the chooser for a window, not for a filler pane, and
// hear the count as it changes.
QAccessibleInterface* ChooserAccessible(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<TMainForm*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* count = qobject_cast<QLabel*>(object); count && count->objectName() == QLatin1String(kCountName)) {
    return new CountAccessible(count);
  }
  return nullptr;
}

}  // namespace

TMainForm::TMainForm(TApplication& application, WindowServices& platform, ProgramState& state)
    : Timer1(platform.timer, [this] { application_.Guard([this] { Timer1Timer(); }); }),
      application_(application),
      platform_(platform),
      state_(state) {
  static const bool factoryInstalled = (QAccessible::installFactory(ChooserAccessible), true);
  (void)factoryInstalled;
  BuildControls();
  application_.SetMainForm(*this);
  application_.Guard([this] { FormCreate(); });
}

TMainForm::~TMainForm() {
  application_.Guard([this] { FormDestroy(); });
}

int TMainForm::Scaled(int designPixels) const { return qRound(designPixels * scale_); }

void TMainForm::BuildControls() {
  setWindowTitle(QString::fromLatin1(kCaption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(DesignFont(13, false));
  // Designed at 96 pixels per inch, where the window font is 16 pixels high.
  scale_ = logicalDpiY() / 96.0;
  setFixedSize(Scaled(366), Scaled(331));

  const QString choose = Tr("Choose one of the following configurations");
  const QString orDoubleClick = Tr("or double click to start immediately");
  const QFont designed = DesignFont(Scaled(13), true);
  const QString widest = QFontMetrics(designed).horizontalAdvance(orDoubleClick) >
                                 QFontMetrics(designed).horizontalAdvance(choose)
                             ? orDoubleClick
                             : choose;
  const QFont labelFont = FittedTo(designed, widest, Scaled(292));
  auto place = [this](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
  };
  auto label = [&](QWidget* parent, int left, int top, const QString& text, const char* name = "") {
    auto* l = new QLabel(parent);
    // Named before anything asks for its accessible interface, which is made once.
    l->setObjectName(QLatin1String(name));
    l->setFont(labelFont);
    SetTextColour(l, Qt::black);
    l->move(Scaled(left), Scaled(top));
    SetCaption(l, text.toStdString());
    return l;
  };

  Label2 = label(this, 37, 16, choose);
  Label4 = label(this, 62, 32, orDoubleClick);
  // The designed places centre the English lines; other words are centred.
  const bool translated = choose != QLatin1String("Choose one of the following configurations");
  if (translated) {
    for (QLabel* line : {Label2, Label4}) line->move((width() - line->width()) / 2, line->y());
  }

  ListBox1 = new TListBox(this);
  ListBox1->setFont(labelFont);
  SetTextColour(ListBox1, Qt::black);
  {
    // The highlighted row's text stands out from the highlight, whatever
    // highlight the palette has.
    QPalette rows = ListBox1->palette();
    rows.setColor(QPalette::Highlight,
                  StandingOut(rows.color(QPalette::Highlight), rows.color(QPalette::HighlightedText)));
    ListBox1->setPalette(rows);
  }
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setSortingEnabled(false);
  ListBox1->setUniformItemSizes(true);
  ListBox1->setAccessibleName(Tr("Configurations"));
  place(ListBox1, 34, 72, 297, 97);
  auto click = [this] { application_.Guard([this] { ListBox1Click(); }); };
  // Read once the selection has moved, not when the current row does (before it).
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this, click] {
    if (!ListBox1->selectedItems().isEmpty()) click();
  });
  ListBox1->OnClick = click;
  auto startBy = [this](StartedBy how) {
    return [this, how] {
      startedBy_ = how;
      application_.Guard([this] { ListBox1DblClick(); });
    };
  };
  ListBox1->OnDblClick = startBy(StartedBy::DoubleClick);
  ListBox1->OnEnter = startBy(StartedBy::Enter);

  GroupBox1 = new QGroupBox(Tr("Countdown to Startup"), this);
  GroupBox1->setFont(DesignFont(Scaled(11), false));
  SetTextColour(GroupBox1, Qt::black);
  place(GroupBox1, 70, 192, 225, 97);

  Label3 = label(GroupBox1, 39, 24, Tr("Time Remaining:"));
  // A longer caption pushes the count along rather than under it.
  Label1 = label(GroupBox1, std::max(167, qRound((Label3->x() + Label3->width()) / scale_) + 8), 24,
                 QStringLiteral("XX"), kCountName);
  // The count's digits stand on the caption's baseline, whatever face the
  // caption's script is drawn in (a CJK face is taller than the designed one).
  Label1->move(Label1->x(), Label3->y() + qRound(Baseline(*Label3) - Baseline(*Label1)));
  // Named by its caption, so that a screen reader reads the count itself too.
  Label3->setBuddy(Label1);

  auto button = [&](const QString& text, const QIcon& glyph) {
    auto* b = new GlyphButton(glyph, text, GroupBox1);
    b->setFont(labelFont);
    SetTextColour(b, Qt::black);
    b->setIconSize(QSize(Scaled(14), Scaled(14)));
    // Enter presses the focused button, as Space does: Qt gives buttons that
    // only in dialogs, and its way draws them otherwise.
    b->installEventFilter(this);
    place(b, 68, 48, 89, 33);
    return b;
  };
  PauseBtn = button(Tr("&Pause"), PauseGlyph(palette()));
  ContinueBtn = button(Tr("&Continue"), ContinueGlyph(palette()));
  ContinueBtn->hide();
  FitWords();
  connect(PauseBtn, &QPushButton::clicked, this,
          [this] { application_.Guard([this] { PauseBtnClick(); }); });
  connect(ContinueBtn, &QPushButton::clicked, this,
          [this] { application_.Guard([this] { ContinueBtnClick(); }); });

  setTabOrder(ListBox1, PauseBtn);
  setTabOrder(PauseBtn, ContinueBtn);
  // Right to left, the window is its own mirror image.
  if (layoutDirection() == Qt::RightToLeft) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label4, ListBox1, GroupBox1, Label3, Label1, PauseBtn,
                                                       ContinueBtn}) {
      w->move(w->parentWidget()->width() - w->x() - w->width(), w->y());
    }
    mirrored_ = true;
  }
  ListBox1->setFocus();
}

void TMainForm::FitWords() {
  // The buttons take the width their words and glyph need, with room to
  // spare on either side, both alike so that one takes the other's place;
  // the designed width where that is enough (as for English).
  int buttonWidth = Scaled(89);
  for (QPushButton* b : {PauseBtn, ContinueBtn}) buttonWidth = std::max(buttonWidth, b->sizeHint().width() + Scaled(6));
  // The group box grows where its contents need it, and the window where
  // the group box does, each about its middle.
  const int inside = Scaled(8);
  int groupWidth = std::max({GroupBox1->width(), buttonWidth + 2 * inside,
                             Label1->x() + Label1->fontMetrics().horizontalAdvance(QStringLiteral("65535")) + inside});
  if (groupWidth > width() - 2 * inside) setFixedSize(groupWidth + 2 * inside, height());
  if (groupWidth != GroupBox1->width() || width() != Scaled(366)) {
    const int grown = width() - Scaled(366);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label4, ListBox1}) w->move(w->x() + grown / 2, w->y());
    GroupBox1->setGeometry((width() - groupWidth) / 2, GroupBox1->y(), groupWidth, GroupBox1->height());
  }
  if (buttonWidth != PauseBtn->width() || groupWidth != Scaled(225)) {
    for (QPushButton* b : {PauseBtn, ContinueBtn}) {
      b->setGeometry((groupWidth - buttonWidth) / 2, b->y(), buttonWidth, b->height());
    }
  }
}

void TMainForm::SetCaption(QLabel* label, const std::string& text) {
  // Labels take the size of their text and keep their leading edge.
  const int trailing = label->x() + label->width();
  label->setText(QString::fromUtf8(text.c_str()));
  label->adjustSize();
  if (mirrored_) label->move(trailing - label->width(), label->y());
}

void TMainForm::FormCreate() {
  IniFile = std::make_unique<TIniFile>(platform_.profile, kProfileFileName);
  launcher_ = std::make_unique<Launcher>(*IniFile, state_, platform_.shell, platform_.mouse,
                                         platform_.dialogs, platform_.record, platform_.lastChoice,
                                         platform_.waits, platform_.surroundings, platform_.wording);
  countdown_ = std::make_unique<TCountdown>(state_, Timer1, static_cast<CountdownView&>(*this), *launcher_,
                                            [this] { application_.Terminate(); });

  const std::optional<std::uint16_t> seconds =
      CountdownSeconds(IniFile->ReadInteger(kOptionsSection, kCountdownKey, kDefaultCountdown));
  if (!seconds) throw LibraryFailure(kRangeCheckError);
  countdown_->Start(*seconds);

  bool showPause = IniFile->ReadBool(kOptionsSection, kShowPauseKey, true);
  PauseBtn->setVisible(showPause);
  if (!showPause) {
    ContinueBtn->hide();
    // Cuts the button area off the group box.
    GroupBox1->resize(GroupBox1->width(), Scaled(63));
  }

  const ListAtStart list = ReadListAtStart(*IniFile, platform_.lastChoice);
  for (const std::string& row : list.rows) AddRow(row);
  state_.DefaultRow = list.highlighted;
  state_.Selected = list.selected;

  application_.OnMinimize = [this] { countdown_->AppMinimize(); };
  application_.OnRestore = [this] { countdown_->AppRestore(); };
}

void TMainForm::AddRow(const std::string& name) {
  if (ListBox1->count() >= platform_.listCapacity) throw LibraryFailure(kUnableToInsertLine);
  ListBox1->AddRow(name, Scaled(16));
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  CentreOnScreen();
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  application_.Guard([this] { FormShow(); });
  // Once the window is on screen, not while it is being shown.
  QMetaObject::invokeMethod(this, [this] {
    application_.Guard([this] { if (countdown_) countdown_->WindowShown(); });
  }, Qt::QueuedConnection);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == PauseBtn || watched == ContinueBtn)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
      static_cast<QPushButton*>(watched)->click();
      return true;
    }
  }
  if (watched == windowHandle() && (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
    if (event->type() == QEvent::Expose && !iconAsked_) {
      iconAsked_ = true;
      // After the first frame: reading the images first costs the window a
      // millisecond and a half before it can show.
      QMetaObject::invokeMethod(this, [this] { setWindowIcon(ProgramIcon()); }, Qt::QueuedConnection);
    }
    // The window manager's frame is known once the window is first exposed:
    // centre the frame, not the client area, then. A frame still being
    // made (KWin's, 1 x 1 as the window is first exposed) measures less
    // than the window: wait for the frame's next move.
    const QMargins frame = windowHandle()->frameMargins();
    const bool made = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    if (iconAsked_ && made) {
      windowHandle()->removeEventFilter(this);
      if (!frame.isNull()) CentreOnScreen();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TMainForm::CentreOnScreen() {
  // Chosen once: the second centring, with the frame known, keeps the monitor.
  if (!screen_) screen_ = ChooserScreen(platform_.monitors);
  QScreen* s = screen_;
  if (!s) return;
  QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  QRect outer = geometry().marginsAdded(frame);
  move(s->availableGeometry().center() - outer.center() + pos());
}

void TMainForm::FormShow() {
  // Highlighting is no selection by the user: Selected keeps the Default text.
  if (state_.DefaultRow >= 0 && state_.DefaultRow < ListBox1->count()) {
    QSignalBlocker quiet(ListBox1);
    ListBox1->setCurrentRow(state_.DefaultRow);
  }
}

void TMainForm::FormDestroy() { IniFile.reset(); }

std::string TMainForm::HighlightedText() const {
  std::optional<std::string> name = ListBox1->HighlightedName();
  if (!name) throw LibraryFailure(kListIndexOutOfBounds);
  return *name;
}

void TMainForm::ListBox1Click() {
  if (countdown_ && countdown_->StartSequenceBegun()) return;
  state_.Selected = HighlightedText();
}

void TMainForm::ListBox1DblClick() {
  std::string name = HighlightedText();
  // Only one start sequence per run, whatever arrives while one is under way.
  if (!countdown_ || !countdown_->BeginStartSequence()) return;
  state_.Selected = name;
  launcher_->StartAsChosen(startedBy_, [this] { countdown_->Stop(); });
  application_.Terminate();
}

// The button that takes the pressed one's place takes its focus too, so
// that a second Space undoes the first.
void TMainForm::PauseBtnClick() {
  const bool focused = PauseBtn->hasFocus();
  if (countdown_) countdown_->Pause();
  if (focused && ContinueBtn->isVisible()) ContinueBtn->setFocus(Qt::TabFocusReason);
}
void TMainForm::ContinueBtnClick() {
  const bool focused = ContinueBtn->hasFocus();
  if (countdown_) countdown_->Continue();
  if (focused && PauseBtn->isVisible()) PauseBtn->setFocus(Qt::TabFocusReason);
}
void TMainForm::Timer1Timer() { if (countdown_) countdown_->Tick(); }

void TMainForm::ShowCount(const std::string& text) {
  SetCaption(Label1, text);
  AnnounceCount(Label1);
}
void TMainForm::ShowCountRed() { SetTextColour(Label1, Qt::red); }
void TMainForm::SetPauseVisible(bool visible) { PauseBtn->setVisible(visible); }
void TMainForm::SetContinueVisible(bool visible) { ContinueBtn->setVisible(visible); }

}  // namespace vorl
