#pragma once

#include "core/scheduler.h"
#include "music/meter.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace pv {

class HomePageState;

// The meter picker: time signature, subdivision, accents and swing, with the rules of its
// controls (swing allows only some subdivisions; a refused one glides back). The picker's
// snapshot and Esc are the edit transactions'.
class MeterPickerState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool swingEnabled READ swingEnabled NOTIFY meterChanged)
    Q_PROPERTY(double swing READ swing NOTIFY meterChanged)
    Q_PROPERTY(QString swingReadout READ swingReadout NOTIFY meterChanged)
    // The detent chips: their values, and which one the swing lies on (-1 for none).
    Q_PROPERTY(QList<double> swingDetents READ swingDetents CONSTANT)
    Q_PROPERTY(QStringList swingDetentKeys READ swingDetentKeys CONSTANT)
    Q_PROPERTY(int selectedDetent READ selectedDetent NOTIFY meterChanged)
    Q_PROPERTY(QString swingHint READ swingHint NOTIFY meterChanged)
    Q_PROPERTY(int timeSignatureIndex READ timeSignatureIndex NOTIFY meterChanged)
    Q_PROPERTY(int subdivisionIndex READ subdivisionIndex NOTIFY meterChanged)
    Q_PROPERTY(QList<int> beatLevels READ beatLevels NOTIFY meterChanged)
    Q_PROPERTY(QStringList timeSignatureLabels READ timeSignatureLabels CONSTANT)
    // Per subdivision: {glyph, nameKey, selectable} (selectable: swing allows it).
    Q_PROPERTY(QVariantList subdivisionEntries READ subdivisionEntries NOTIFY meterChanged)
    Q_PROPERTY(bool snapBackActive READ snapBackActive NOTIFY snapBackActiveChanged)

public:
    static constexpr Millis snapBackDuration{250};

    explicit MeterPickerState(HomePageState& home);

    bool swingEnabled() const;
    double swing() const;
    static QString swingReadout(bool enabled, double swing);
    QString swingReadout() const { return swingReadout(swingEnabled(), swing()); }
    QList<double> swingDetents() const;
    QStringList swingDetentKeys() const;
    // The detent within 0.005 of swing, or -1.
    static int detentOf(double swing);
    int selectedDetent() const { return detentOf(swing()); }
    QString swingHint() const;
    int timeSignatureIndex() const;
    int subdivisionIndex() const;
    QList<int> beatLevels() const;
    QStringList timeSignatureLabels() const;
    QVariantList subdivisionEntries() const;
    bool snapBackActive() const { return snapBack_ && snapBack_->isActive(); }

    // The slider snaps onto the shuffle within 0.012 and onto straight within 0.008.
    static double snappedSwing(double value);
    Q_INVOKABLE void setSwing(double value);
    Q_INVOKABLE void toggleSwing(bool on);
    Q_INVOKABLE void chooseTimeSignature(int index);
    // A subdivision swing does not allow is refused: the wheel glides back over 250 ms
    // (subdivisionSnapBack) and changes during the glide are ignored. Returns whether the
    // subdivision was taken.
    Q_INVOKABLE bool chooseSubdivision(int index);
    Q_INVOKABLE void cycleAccent(int beat);
    Q_INVOKABLE void resetAccents();
    Q_INVOKABLE void resetMeter();
    // The meter changed from elsewhere (a snapshot put back, a preset loaded): the wheels
    // jump to the current entries.
    void resetWheels() { emit wheelsReset(); }

signals:
    void meterChanged();
    void snapBackActiveChanged();
    // A change the wheels did not make themselves: they jump to the current entries.
    void wheelsReset();
    // The subdivision wheel glides back to this entry.
    void subdivisionSnapBack(int index);

private:
    void setSubdivisionAndSwing(Subdivision sub, bool swingOn);

    HomePageState& home_;
    TimerHandle snapBack_;
};

} // namespace pv
