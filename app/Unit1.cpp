#include "Unit1.h"

#include "Captions.h"
#include "FormLayout.h"
#include "CopyTextures.h"
#include "Language.h"
#include "ListTextures.h"
#include "QtPaths.h"
#include "ResultsView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QUrl>
#include <utility>

namespace {

// The items of the action group, by their index.
constexpr int kListItem = 0;
constexpr int kCopyItem = 1;

// Tahoma 8 pt where the system has it, otherwise its own UI font at 8 pt.
QFont formFont()
{
    const QFont tahoma(QStringLiteral("Tahoma"), 8);
    if (QFontInfo(tahoma).family() == QLatin1String("Tahoma"))
        return tahoma;
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

// The form's designed width, and the room the results take beside and below it, at that scale.
constexpr int kDesignedWidth = 290;
constexpr int kResultsWidth = 640;
constexpr int kResultsHeight = 360;
// The least the results take once shown: their filter, tabs and a few rows.
constexpr int kResultsLeastHeight = 200;

// Where a window whose frame is at frame goes to stay on area, moved as little as needs be.
QPoint keptOn(const QRect &area, const QRect &frame)
{
    const auto kept = [](int at, int least, int most) { return std::max(least, std::min(at, most)); };
    return {kept(frame.x(), area.left(), area.right() + 1 - frame.width()),
        kept(frame.y(), area.top(), area.bottom() + 1 - frame.height())};
}

// The one local folder a drag brings; empty when it brings anything else.
QString draggedFolder(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile() || !QFileInfo(urls[0].toLocalFile()).isDir())
        return {};
    return urls[0].toLocalFile();
}

// Puts a call in the queue of window's thread; the queue drops it when window goes.
PostToWindow queuedOn(QObject *window)
{
    return [window](std::function<void()> call) {
        QMetaObject::invokeMethod(window, std::move(call), Qt::QueuedConnection);
    };
}

QString workFolder(const QString &workDir)
{
    return workDir.isEmpty() ? QCoreApplication::applicationDirPath() : workDir;
}

} // namespace

TForm1::TForm1(FormServices services, const QString &workDir, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_wording(qtTranslation())
    , m_resultsWording(qtTranslation())
    , m_okCommand(*this, WorkFolder(toPath(workFolder(workDir))), m_wording)
    , m_originalsCommand(*this, WorkFolder(toPath(workFolder(workDir))), m_wording)
    , m_runner(queuedOn(this), static_cast<JobForm &>(*this))
{
    setWindowTitle(QString::fromUtf8(caption::kProgramName));
    setAcceptDrops(true);
    setFont(formFont());
    createControls();
    placeControls();
    const QRect desktop = screen()->virtualGeometry();
    move(desktop.center() - rect().center());
    Button1->setFocus();
}

TForm1::~TForm1()
{
    m_runner.stop(); // before the window it reports to goes
}

void TForm1::createControls()
{
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Button1 = new QPushButton(captionText(caption::kOk), this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Button2 = new QPushButton(captionText(caption::kStop), this);
    Button2->setEnabled(false);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    RadioGroup1 = new QGroupBox(captionText(caption::kActions), this);
    m_actions = new QButtonGroup(this);
    m_actions->addButton(new QRadioButton(captionText(caption::kListAction), RadioGroup1), kListItem);
    m_actions->addButton(new QRadioButton(captionText(caption::kCopyAction), RadioGroup1), kCopyItem);
    m_actions->button(kListItem)->setChecked(true);
    connect(m_actions, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup1Click();
    });

    CheckBox1 = new QCheckBox(captionText(caption::kBumpMaps), this);
    CheckBox1->setEnabled(false);
    CheckBox2 = new QCheckBox(captionText(caption::kUpdateDiffering), this);
    CheckBox2->setEnabled(false);
    CheckBox3 = new QCheckBox(captionText(caption::kDescriptors), this);
    CheckBox3->setEnabled(false);

    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OriginalsButton = new QPushButton(captionText(caption::kMakeOriginals), this);
    OriginalsButton->hide();
    connect(OriginalsButton, &QPushButton::clicked, this, [this] { m_originalsCommand.run(); });

    Results = new ResultsView(
        m_resultsWording, [this](const std::filesystem::path &folder) { m_okCommand.openFolder(folder); }, this);
    Results->hide();

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, m_actions->button(kListItem));
    setTabOrder(m_actions->button(kListItem), m_actions->button(kCopyItem));
    setTabOrder(m_actions->button(kCopyItem), CheckBox1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, CheckBox3);
}

void TForm1::placeControls()
{
    // The update box came later, the descriptors box after it: they go below
    // the status line, and Stop to the right of OK, so that every other
    // control keeps its place.
    ::placeControls(this, QSize(kDesignedWidth, 226),
        {{ProgressBar1, QRect(8, 8, 194, 17), CaptionRoom::None}, {Button1, QRect(127, 95, 75, 25)},
            {Button2, QRect(208, 95, 75, 25)}, {RadioGroup1, QRect(8, 31, 194, 58), CaptionRoom::None},
            {m_actions->button(kListItem), QRect(8, 15, 178, 17)},
            {m_actions->button(kCopyItem), QRect(8, 35, 178, 17)}, {CheckBox1, QRect(8, 99, 113, 17)},
            {Label1, QRect(8, 127, 194, 54), CaptionRoom::None}, // four lines of status
            {OriginalsButton, QRect(8, 127, 194, 25)}, // in the status's place, when offered
            {CheckBox2, QRect(8, 184, 194, 17)}, {CheckBox3, QRect(8, 204, 194, 17)}});
    m_formSize = size();
    m_statusHeight = Label1->height();
    m_updateBoxGap = CheckBox2->y() - Label1->y() - m_statusHeight;
    m_descriptorsBoxGap = CheckBox3->y() - CheckBox2->y();
}

void TForm1::layOutStatusAndResults()
{
    const int margin = Label1->x();
    const int width = std::max(m_formSize.width(), this->width()) - 2 * margin;
    QStringList lines{m_statusText};
    if (!m_statusPath.isEmpty())
        lines << Label1->fontMetrics().elidedText(m_statusPath, Qt::ElideMiddle, width);
    if (!m_statusRemark.isEmpty())
        lines << m_statusRemark;
    lines.removeAll(QString());
    Label1->setText(lines.join(QLatin1Char('\n')));
    Label1->resize(width, std::max(m_statusHeight, Label1->heightForWidth(width)));
    CheckBox2->move(CheckBox2->x(), Label1->geometry().bottom() + 1 + m_updateBoxGap);
    CheckBox3->move(CheckBox3->x(), CheckBox2->y() + m_descriptorsBoxGap);
    const int top = Label1->geometry().bottom() + 1 + m_formSize.height() - m_statusHeight - Label1->y();
    const int resultsHeight = Results->isVisible() ? leastResultsHeight(top) : 0;
    // A window system answering the resize that showed the results late, with the size the
    // window had before, would leave it at the bare form's height: the minimum keeps their room.
    setMinimumSize(m_formSize.width(), top + resultsHeight);
    Results->setGeometry(0, top, this->width(), std::max(resultsHeight, height() - top));
}

int TForm1::leastResultsHeight(int top) const
{
    const double scale = double(m_formSize.width()) / kDesignedWidth;
    const int least = std::max(Results->minimumSizeHint().height(), qRound(kResultsLeastHeight * scale));
    return std::min(least, screen()->availableGeometry().height() - top);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutStatusAndResults();
    // Below its minimum only by a late answer of the window system (a user cannot
    // make it so): the window asks for its room again.
    if (height() < minimumHeight() || width() < minimumWidth())
        resize(size().expandedTo(minimumSize()));
}

const JobKind &TForm1::action() const
{
    return m_actions->checkedId() == kCopyItem ? kCopyJob : kListJob;
}

void TForm1::setAction(const JobKind &action)
{
    m_actions->button(&action == &kCopyJob ? kCopyItem : kListItem)->setChecked(true);
}

BumpMaps TForm1::bumpMaps() const
{
    return CheckBox1->isChecked() ? BumpMaps::Include : BumpMaps::Skip;
}

DifferingTargets TForm1::differingTargets() const
{
    return CheckBox2->isChecked() ? DifferingTargets::Replace : DifferingTargets::Keep;
}

DescriptorFiles TForm1::descriptorFiles() const
{
    return CheckBox3->isChecked() ? DescriptorFiles::Include : DescriptorFiles::Skip;
}

void TForm1::setControlsEnabled(bool enabled)
{
    Button1->setEnabled(enabled);
    RadioGroup1->setEnabled(enabled);
    for (QCheckBox *option : {CheckBox1, CheckBox2, CheckBox3})
        option->setEnabled(enabled && takesCopyOptions(action()));
}

void TForm1::showStatus(const std::string &text, const std::filesystem::path &path, const std::string &remark)
{
    m_statusText = QString::fromStdString(text);
    m_statusPath = path.empty() ? QString() : QDir::toNativeSeparators(toQString(path));
    m_statusRemark = QString::fromStdString(remark);
    QStringList whole{m_statusText, m_statusPath, m_statusRemark};
    whole.removeAll(QString());
    Label1->setToolTip(whole.join(QLatin1Char(' ')));
    layOutStatusAndResults();
}

void TForm1::showResults(const clltr &job, JobReport report)
{
    Results->showResults(job, std::move(report));
#ifdef __GLIBC__
    // The report, gone now that its rows are made, leaves its memory to the
    // allocator: given back to the system, the window holds only its rows.
    ::malloc_trim(0);
#endif
    if (Results->isVisible())
        return;
    Results->show();
    // Room for the results, in the form's scale, within the screen, all of the window on it.
    const double scale = double(m_formSize.width()) / kDesignedWidth;
    const QRect area = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    resize(std::min(std::max(width(), qRound(kResultsWidth * scale)), area.width() - frame.width()),
        std::min(height() + qRound(kResultsHeight * scale), area.height() - frame.height()));
    move(keptOn(area, frameGeometry()));
    layOutStatusAndResults();
}

void TForm1::RadioGroup1Click()
{
    for (QCheckBox *option : {CheckBox1, CheckBox2, CheckBox3}) {
        if (!takesCopyOptions(action()))
            option->setChecked(false);
        option->setEnabled(takesCopyOptions(action()));
    }
}

void TForm1::Button1Click()
{
    m_okCommand.run();
}

void TForm1::Button2Click()
{
    m_runner.requestStop();
    Button2->setEnabled(false); // taken: the job ends as soon as it can
}

void TForm1::runOnFolder(const std::filesystem::path &models)
{
    m_okCommand.runOn(models);
}

QString TForm1::captionText(const char *caption) const
{
    return QString::fromStdString(m_wording.text(caption));
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    // Offered only while OK could be pressed: the OK command starts no second job.
    if (Button1->isEnabled() && !draggedFolder(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    const QString folder = draggedFolder(event->mimeData());
    if (folder.isEmpty())
        return;
    event->acceptProposedAction();
    runOnFolder(toPath(folder));
}

std::filesystem::path TForm1::chooseFolder(const std::string &instruction)
{
    const QString chosen = m_services.chooseFolder(this, QString::fromStdString(instruction));
    return chosen.isEmpty() ? std::filesystem::path() : toPath(chosen);
}

void TForm1::showMessage(MessageKind kind, const std::string &caption, const std::string &text)
{
    m_services.showMessage(this, kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning,
        QString::fromStdString(caption), QString::fromStdString(text));
}

bool TForm1::confirm(const std::string &caption, const std::string &text)
{
    return m_services.confirm(this, QString::fromStdString(caption), QString::fromStdString(text));
}

void TForm1::offerOriginalsList()
{
    Label1->hide();
    OriginalsButton->show();
}

bool TForm1::openWithDesktop(const std::filesystem::path &path)
{
    return m_services.openInShell(toQString(path));
}

void TForm1::startJob(const clltr &job, JobEnded ended)
{
    // Locked here at once, so that no second click slips in before the job's own lock arrives.
    setControlsEnabled(false);
    OriginalsButton->hide(); // the status line is the job's again
    Label1->show();
    Results->clear(); // nothing of the last job stays
    m_barMaximum = 0;
    m_runner.start(job, std::move(ended));
    Button2->setEnabled(m_runner.running());
}

void TForm1::lockControls()
{
    setControlsEnabled(false);
}

void TForm1::unlockControls()
{
    Button2->setEnabled(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    setControlsEnabled(true);
}

void TForm1::showSearching()
{
    ProgressBar1->setRange(0, 0); // a busy bar
    showStatus(m_wording.searching(), {}, {});
}

void TForm1::setProgressRange(int minimum, int maximum)
{
    m_barMaximum = maximum;
    // A bar of no models would be a busy one: show it empty instead.
    ProgressBar1->setRange(minimum, std::max(maximum, minimum + 1));
}

void TForm1::setProgressPosition(int position)
{
    ProgressBar1->setValue(position);
    if (ProgressBar1->maximum() > 0)
        showStatus(m_wording.reading(position, m_barMaximum), {}, {});
}

void TForm1::showCopying(const CopyProgress &progress)
{
    showStatus(m_wording.copying(progress), {}, {});
}

void TForm1::openInShell(const std::filesystem::path &path)
{
    m_okCommand.openResult(path);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Enter presses OK wherever the focus is on the form (the results are not the form); Escape
    // presses Stop wherever the focus is.
    const bool inResults = Results->isAncestorOf(QApplication::focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Button1->isEnabled() && !inResults) {
        Button1->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && Button2->isEnabled()) {
        Button2->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    m_runner.stop();
    event->accept();
}
