#pragma once

#include <QObject>
#include <QStringList>

namespace pv {

class HomePageState;

// The volume panel and the timbre selectors: the master volume (the engine's global volume,
// heard at once) and the three voices' volumes and timbres (heard from the next measure).
// The panel's snapshot and Esc are the edit transactions'.
class VolumePanelState : public QObject {
    Q_OBJECT
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY volumesChanged)
    Q_PROPERTY(double volAccent READ volAccent NOTIFY volumesChanged)
    Q_PROPERTY(double volNormal READ volNormal NOTIFY volumesChanged)
    Q_PROPERTY(double volSub READ volSub NOTIFY volumesChanged)
    Q_PROPERTY(int soundAccent READ soundAccent NOTIFY soundsChanged)
    Q_PROPERTY(int soundNormal READ soundNormal NOTIFY soundsChanged)
    Q_PROPERTY(int soundSub READ soundSub NOTIFY soundsChanged)
    // At or under this volume a voice counts as muted (the mute cross, "Muted").
    Q_PROPERTY(double mutedVolume READ mutedVolume CONSTANT)
    // Localisation keys of the five timbres, in ClickTimbre order.
    Q_PROPERTY(QStringList timbreKeys READ timbreKeys CONSTANT)

public:
    enum Voice { AccentVoice, NormalVoice, SubVoice };
    Q_ENUM(Voice)

    explicit VolumePanelState(HomePageState& home);

    static double mutedVolume();
    double masterVolume() const;
    double volAccent() const;
    double volNormal() const;
    double volSub() const;
    Q_INVOKABLE void setMasterVolume(double value);
    Q_INVOKABLE void setVoiceVolume(int voice, double value);
    // The end of a slider drag writes the pending save at once.
    Q_INVOKABLE void volumeReleased();
    // "Muted" at the muted volume and below, otherwise the nearest whole percent ("70%").
    Q_INVOKABLE static QString volumeReadout(double value);

    // Timbres: the choice is heard at once on the effect voice, and in the measure after
    // the sound restart.
    int soundAccent() const;
    int soundNormal() const;
    int soundSub() const;
    QStringList timbreKeys() const;
    Q_INVOKABLE void setTimbre(int voice, int timbreIndex);

signals:
    void volumesChanged();
    void soundsChanged();

private:
    HomePageState& home_;
};

} // namespace pv
