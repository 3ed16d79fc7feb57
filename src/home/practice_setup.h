#pragma once

#include "settings/stored_settings.h"

#include <QObject>
#include <QString>

namespace pv {

class HomePageState;

// The trainer settings view's model: the training duration, the start and target tempo,
// the smoothness, and the summary of the plan they give with the current meter. Every
// change is a stored setting (rebuild and debounced save).
class PracticeSetup : public QObject {
    Q_OBJECT
    Q_PROPERTY(int practiceMinutes READ practiceMinutes NOTIFY changed)
    Q_PROPERTY(int practiceStart READ practiceStart NOTIFY changed)
    Q_PROPERTY(int practiceEnd READ practiceEnd NOTIFY changed)
    Q_PROPERTY(double smoothness READ smoothness NOTIFY changed)
    // Localisation key of the smoothness readout: smoothnessStepped / Medium / Smooth.
    Q_PROPERTY(QString smoothnessKey READ smoothnessKey NOTIFY changed)
    // The plan the settings give: BPM added per stage, number of stages, total as m:ss.
    Q_PROPERTY(int stepIncrement READ stepIncrement NOTIFY changed)
    Q_PROPERTY(int stageCount READ stageCount NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    // The limits the controls offer, from the stored settings' own.
    Q_PROPERTY(int minMinutes READ minMinutes CONSTANT)
    Q_PROPERTY(int maxMinutes READ maxMinutes CONSTANT)
    Q_PROPERTY(int minBpm READ minBpm CONSTANT)
    Q_PROPERTY(int maxBpm READ maxBpm CONSTANT)

public:
    explicit PracticeSetup(HomePageState& home);

    int minMinutes() const { return limits::minPracticeMinutes; }
    int maxMinutes() const { return limits::maxPracticeMinutes; }
    int minBpm() const { return limits::minBpm; }
    int maxBpm() const { return limits::maxBpm; }

    int practiceMinutes() const;
    int practiceStart() const;
    int practiceEnd() const;
    double smoothness() const;
    QString smoothnessKey() const;
    int stepIncrement() const;
    int stageCount() const;
    QString totalText() const;

    // Sliders and wheels hand over reals: minutes and tempos are rounded to whole numbers
    // and clamped to their limits; a value that is no number changes nothing.
    Q_INVOKABLE void setPracticeMinutes(double minutes);
    // The only writers of the range: a start above the target pushes the target up, a
    // target below the start pulls the start down; both clamp to 20..400.
    Q_INVOKABLE void setPracticeStart(double bpm);
    Q_INVOKABLE void setPracticeEnd(double bpm);
    Q_INVOKABLE void setSmoothness(double value);
    // A tempo typed into the range picker: a whole number is clamped and applied like a
    // wheel's; any other text applies nothing. Returns whether something was applied.
    Q_INVOKABLE bool applyStartText(const QString& text);
    Q_INVOKABLE bool applyEndText(const QString& text);

    // "m:ss": whole minutes without leading zeros, seconds as two digits (304 -> 5:04).
    Q_INVOKABLE static QString formatSeconds(int seconds);

signals:
    void changed();

private:
    HomePageState& home_;
};

} // namespace pv
