#include "pages/patients_panel.h"

#include "app/theme.h"
#include "l10n/app_localizations.h"
#include "pages/patient_card.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PatientsPanel::PatientsPanel(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("patientsPanel"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);

    _list = new QWidget;
    _list->setObjectName(QStringLiteral("patientsList"));
    _column = new QVBoxLayout(_list);
    _column->setContentsMargins(0, 0, 8, 0);
    _column->setSpacing(12);

    // The list as a whole: locked with the patients' settings while a run uses them, except the
    // export, which only reads it.
    const auto button = [this](const char *key, const char *objectName) {
        auto *b = new QPushButton(AppLocalizations::of().translate(key), _list);
        b->setObjectName(QLatin1String(objectName));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    _addButton = button(QT_TRID_NOOP("addPatient"), "patientsAddButton");
    _importButton = button(QT_TRID_NOOP("importPatients"), "patientsImportButton");
    _exportButton = button(QT_TRID_NOOP("exportPatients"), "patientsExportButton");
    QObject::connect(_addButton, &QPushButton::clicked, this, &PatientsPanel::addPatientRequested);
    QObject::connect(_importButton, &QPushButton::clicked, this, &PatientsPanel::importRequested);
    QObject::connect(_exportButton, &QPushButton::clicked, this, &PatientsPanel::exportRequested);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(_addButton);
    actions->addStretch(1);
    actions->addWidget(_importButton);
    actions->addWidget(_exportButton);
    _column->addLayout(actions);
    _column->addStretch(1);
    setWidget(_list);
}

PatientsPanel::~PatientsPanel() = default;

PatientCard *PatientsPanel::card(int index) const
{
    return index >= 0 && index < cardCount() ? _cards[std::size_t(index)] : nullptr;
}

void PatientsPanel::showPatients(const PatientList &patients, bool settingsLocked)
{
    _addButton->setEnabled(!settingsLocked);
    _importButton->setEnabled(!settingsLocked);
    if (!_matches(patients))
        _rebuild(patients);
    for (std::size_t i = 0; i < patients.size(); ++i)
        _cards[i]->showPatient(*patients[i], settingsLocked);
}

bool PatientsPanel::_matches(const PatientList &patients) const
{
    if (patients.size() != _cards.size())
        return false;
    for (std::size_t i = 0; i < patients.size(); ++i) {
        if (qsizetype(patients[i]->devices.size()) != _cards[i]->deviceCount())
            return false;
    }
    return true;
}

void PatientsPanel::_rebuild(const PatientList &patients)
{
    // Possibly called from inside a card's own signal: the old cards go once control is back.
    for (PatientCard *card : _cards) {
        _column->removeWidget(card);
        card->hide();
        card->deleteLater();
    }
    _cards.clear();
    for (std::size_t i = 0; i < patients.size(); ++i) {
        PatientCard *card = _buildPatientCard(int(i), *patients[i]);
        // After the row of actions, before the closing stretch.
        _column->insertWidget(int(i) + 1, card);
        _cards.push_back(card);
    }
}

PatientCard *PatientsPanel::_buildPatientCard(int index, const Patient &patient)
{
    auto *card = new PatientCard(index, patient, _list);
    QObject::connect(card, &PatientCard::selectionToggled, this,
                     [this, index](bool selected) { Q_EMIT selectionToggled(index, selected); });
    QObject::connect(card, &PatientCard::settingsRequested, this,
                     [this, index] { Q_EMIT patientSettingsRequested(index); });
    QObject::connect(
        card, &PatientCard::deviceToggled, this,
        [this, index](int device, bool enabled) { Q_EMIT deviceToggled(index, device, enabled); });
    QObject::connect(card, &PatientCard::deviceSettingsRequested, this,
                     [this, index](int device) { Q_EMIT deviceSettingsRequested(index, device); });
    return card;
}
