#include "Unit1.h"

#include "text/CodePage.h"
#include "FormGeometry.h"
#include "JobChecks.h"
#include "JobEnd.h"
#include "Language.h"
#include "JobGuard.h"
#include "QtPaths.h"
#include "WindowJobForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int kListAction = 0;
constexpr int kCopyAction = 1;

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

} // namespace

TForm1::TForm1(FormServices services, const QString &workDir, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_workDir(workDir.isEmpty() ? QCoreApplication::applicationDirPath() : workDir)
    , m_wording(qtTranslation())
{
    setWindowTitle(QStringLiteral("Kelvarn"));
    setFont(formFont());
    createControls();
    placeControls();
    const QRect desktop = screen()->virtualGeometry();
    move(desktop.center() - rect().center());
    Button1->setFocus();
}

TForm1::~TForm1()
{
    stopJob();
}

void TForm1::createControls()
{
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    RadioGroup1 = new QGroupBox(QStringLiteral("Выбор действия"), this);
    m_actions = new QButtonGroup(this);
    m_actions->addButton(new QRadioButton(QStringLiteral("Вывести список текстур"), RadioGroup1), kListAction);
    m_actions->addButton(new QRadioButton(QStringLiteral("Копировать текстуры"), RadioGroup1), kCopyAction);
    m_actions->button(kListAction)->setChecked(true);
    connect(m_actions, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup1Click();
    });

    CheckBox1 = new QCheckBox(QStringLiteral("Учитывать бампы"), this);
    CheckBox1->setEnabled(false);

    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(Button1, m_actions->button(kListAction));
    setTabOrder(m_actions->button(kListAction), m_actions->button(kCopyAction));
    setTabOrder(m_actions->button(kCopyAction), CheckBox1);
}

void TForm1::placeControls()
{
    ::placeControls(this, QSize(209, 186),
        {{ProgressBar1, QRect(8, 8, 194, 17), false}, {Button1, QRect(127, 95, 75, 25)},
            {RadioGroup1, QRect(8, 31, 194, 58), false}, {m_actions->button(kListAction), QRect(8, 15, 178, 17)},
            {m_actions->button(kCopyAction), QRect(8, 35, 178, 17)}, {CheckBox1, QRect(8, 99, 113, 17)},
            {Label1, QRect(8, 127, 194, 54), false}}); // four lines of status
}

int TForm1::itemIndex() const
{
    return m_actions->checkedId();
}

void TForm1::setItemIndex(int index)
{
    m_actions->button(index)->setChecked(true);
}

void TForm1::setControlsEnabled(bool enabled)
{
    Button1->setEnabled(enabled);
    RadioGroup1->setEnabled(enabled);
    CheckBox1->setEnabled(enabled && itemIndex() == kCopyAction);
}

void TForm1::showStatus(const QString &text, const QString &path, const QString &remark)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QStringList lines{text};
    QStringList whole{text};
    if (!path.isEmpty()) {
        lines << Label1->fontMetrics().elidedText(shownPath, Qt::ElideMiddle, Label1->width());
        whole << shownPath;
    }
    if (!remark.isEmpty()) {
        lines << remark;
        whole << remark;
    }
    Label1->setText(lines.join(QLatin1Char('\n')));
    Label1->setToolTip(whole.join(QLatin1Char(' ')));
}

void TForm1::openResult(const QString &path)
{
    if (!m_services.openInShell(path))
        m_unopened.push_back(toPath(path));
}

void TForm1::RadioGroup1Click()
{
    if (itemIndex() == kListAction) {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    } else {
        CheckBox1->setEnabled(true);
    }
}

void TForm1::Button1Click()
{
    if (jobRunning())
        return;
    const int action = itemIndex();
    clltr job = newJobRecord(action == kListAction ? JobKind::List : JobKind::Copy, WorkFolder(toPath(m_workDir)));
    job.Bump = CheckBox1->isChecked() ? BumpMaps::Include : BumpMaps::Skip;
    const auto refused = [this](const JobError &error) {
        if (error)
            m_services.showMessage(nullptr, QMessageBox::Critical, QStringLiteral("Ошибка"),
                QString::fromStdString(m_wording.error(error)));
        return bool(error);
    };
    if (action == kCopyAction && refused(copyJobError(job)))
        return;
    const QString models = m_services.chooseFolder(this, QStringLiteral("Выберите папку с моделями"));
    if (models.isEmpty())
        return;
    job.ModelsDir = toPath(models);
    if (action == kListAction) {
        startJob(job);
        return;
    }
    const QString source = m_services.chooseFolder(this, QStringLiteral("Выберите папку textures"));
    if (source.isEmpty())
        return;
    job.SourceTexturesDir = toPath(source);
    if (refused(copyJobError(job)))
        return;
    startJob(job);
}

void TForm1::startJob(const clltr &job)
{
    m_unopened.clear();
    // Locked here at once, so that no second click slips in before the job's own lock arrives.
    setControlsEnabled(false);
    m_jobForm = std::make_shared<WindowJobForm>(this);
    m_job = new QFutureWatcher<JobReport>(this);
    connect(m_job, &QFutureWatcher<JobReport>::finished, this, [this, job] {
        const JobReport report = m_job->result();
        m_job->deleteLater();
        m_job = nullptr;
        m_jobForm.reset();
        reportJobEnd(job, report);
    });
    m_job->setFuture(QtConcurrent::run([form = m_jobForm, job] { return RunJob(*form, job); }));
}

void TForm1::reportJobEnd(const clltr &job, const JobReport &report)
{
    const JobEnd end = jobEnd(job, report, m_wording);
    showStatus(QString::fromStdString(end.status), toQString(end.written),
        QString::fromStdString(m_wording.cannotOpen(m_unopened)));
    if (end.message)
        m_services.showMessage(this,
            end.message->kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning,
            QStringLiteral("Kelvarn"), QString::fromStdString(end.message->text));
}

void TForm1::stopJob()
{
    if (!m_job)
        return;
    m_jobForm->requestStop();
    m_job->waitForFinished();
    delete m_job; // its finished signal, queued or not, dies with it
    m_job = nullptr;
    m_jobForm.reset();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Enter presses OK wherever the focus is on the form.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Button1->isEnabled()) {
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    stopJob();
    event->accept();
}
