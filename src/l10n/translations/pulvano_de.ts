<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>Festes Tempo</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>Tempo-Training</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>Tempo-Training beenden?</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>Wenn du den Tab wechselst, endet das laufende Tempo-Training und der Fortschritt dieser Einheit wird zurückgesetzt. Trotzdem wechseln?</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>Beenden und wechseln</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>Weiter trainieren</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>Pausiert · Fortsetzen beginnt mit einem neuen Takt</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>Keine Tonausgabe gefunden: Soundserver oder Soundkarte prüfen, dann Pulvano neu starten.</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Leertaste: Start/Stopp · Esc: Stopp · ↑↓: BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>Taktart &amp; Unterteilung</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>Taktart</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>Zurück auf 4/4 · Viertelnoten</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>Betonungen</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>Stark</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>Wechselt zu Achtelnoten – beim Ausschalten wiederhergestellt</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>Swing ist an: Unterteilung nur in Achteln / Sechzehnteln</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>Viertelnoten</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>Achtelnoten</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>Triolen</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>Sechzehntelnoten</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>Quintolen</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>Sextolen</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>Septolen</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>Zweiunddreißigstelnoten</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>Die Eins</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>Übrige Schläge</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>Unterteilung</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>Unterteilung</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>Gesamt</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>Lautstärke je Stimme (auf null ziehen = stumm)</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>Klicksounds</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>Hoher Piep</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>Mittlerer Piep</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>Tiefer Piep</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>Tick</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>Leuchtpuls</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>Das LED-Leuchten pulsiert im Takt (standardmäßig auf jedem Schlag, auf der Eins am stärksten)</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>Puls nur auf der Eins</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>Aus = jeder Schlag pulsiert (die Eins am stärksten)</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>Vorzähler</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>Vor dem Start, jedem Tempowechsel und dem Fortsetzen einen Takt im Zieltempo einzählen</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>Nach dem Ende weiterklicken</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>Wenn die Zeit um ist, nur ein Hinweis – das Endtempo läuft weiter, bis du stoppst</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>Systemsprache</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>Während des Tempo-Trainings sind die Optionen gesperrt</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>Leer</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>Aktuelle Einstellungen hier speichern</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>Mit aktuellen Einstellungen überschreiben</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot. Must be exactly the toolkit's own word on its delete buttons (Qt's translation of "Delete"): de Löschen, es Borrar, fr Supprimer, it Elimina, ja 削除, ko 삭제, pt Excluir, ru Удалить, zh 删除, zh_Hant 刪除; Indonesian, which Qt does not translate: Hapus.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>Verlauf</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>Fließend</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>Stufig</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>Training starten</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>Vorzähler – nach diesem Takt geht’s los</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>Fertig · Endtempo läuft weiter</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>Übungsziel erreicht!</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>Das Metronom läuft im Endtempo weiter – stopp es, wann immer du willst.</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>Übungszeit</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>Diese Einheit</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>Tagesdurchschnitt</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>Übungstage</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>Jahressumme</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>Zählt, solange die App geöffnet ist; pausiert von selbst nach 88,8 Minuten ohne Aktivität.</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>Übst du noch?</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>Bist du noch da? Seit 88,8 Minuten keine Aktivität – gleich pausiere ich den Übungs-Timer.</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>Ich bin noch da</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>Klasse!</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>Unglaublich!</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>Läuft bei dir!</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>Weiter so</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>Ukulele</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>Saiten</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>Halbton tiefer</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>Ganzton tiefer</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>Kammerton (A4)</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>Tippe auf eine Saite, um ihren Referenzton zu hören – er wiederholt sich alle 3,5 Sekunden; noch einmal tippen stoppt ihn.</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>Stimmen per Software ist nie ganz exakt – vertrau deinen Ohren.</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>Stimmgerät</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>Zuhören</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>Spiel eine Saite an</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>Kein Mikrofon gefunden</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>Das Mikrofon ließ sich nicht öffnen</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>Vom Mikrofon kommt kein Ton mehr</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>Mini-Fenster</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>Fenster wiederherstellen</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Eine volle Stunde geübt in dieser Einheit – bleib dran!</numerusform>
            <numerusform>%n Stunden geübt in dieser Einheit – nicht zu bremsen!</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Was machen die Finger? Eine ganze Stunde geschafft – du meinst es ernst!</numerusform>
            <numerusform>Was machen die Finger? %n Stunden geschafft – du meinst es ernst!</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Die Saiten qualmen – eine Stunde geschafft!</numerusform>
            <numerusform>Die Saiten qualmen – %n Stunden geschafft!</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Irgendwo wird gerade eine Band nervös. Eine volle Stunde!</numerusform>
            <numerusform>Irgendwo wird gerade eine Band nervös. %n Stunden!</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Dein Muskelgedächtnis ist still und leise ein Level aufgestiegen. Eine solide Stunde!</numerusform>
            <numerusform>Dein Muskelgedächtnis ist still und leise ein Level aufgestiegen. %n solide Stunden!</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Profis sind nur Leute, die eine Stunde zur Gewohnheit gemacht haben.</numerusform>
            <numerusform>Profis sind nur Leute, die %n Stunden zur Gewohnheit gemacht haben.</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>+%1 BPM pro Stufe, %2 Stufen, insgesamt etwa %3. Vor jedem Tempowechsel kommt ein Takt Vorzähler im neuen Tempo (nicht in der Dauer enthalten).</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>Stufe %1/%2 · noch %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>+%1 BPM pro Stufe</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1 Saiten</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>Was jedes Bedienelement tut.</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Leertaste = Start / Stopp bei „Festes Tempo“, Start / Pause beim Tempo-Training; Esc = stoppen und die laufende Einheit beenden.</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1 (nur auf der Seite „Festes Tempo“).</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>Im Mini-Fenster ist die Leertaste Start / Stopp für „Festes Tempo“ und Start / Pause für das Tempo-Training; Esc stoppt, und das Mausrad ändert „Festes Tempo“ um ±1 BPM.</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>In Dialogen und Unterseiten bricht Esc ab und schließt, ohne zu speichern. Wo es OK oder Bestätigen gibt, bestätigt und speichert Enter.</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>BPM-Rad</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>Das Rad bedienst du durch </translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>Ziehen nach oben &amp; unten</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> – es wird </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>nicht gedreht</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>. Nach oben schieben macht schneller, nach unten ziehen langsamer (die kleinen Pfeile am Rad zeigen die Richtung).</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>Langsames Ziehen ist genauer (etwa 7 px = 1 BPM); der Strichkranz dreht sich mit wie bei einem echten Rad.</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>Zeiger aufs Rad und am Mausrad drehen: ±1 zum Feinjustieren.</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>Die Tasten − / ＋ ändern um 1; Bereich 20–400 BPM.</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP-Tempo</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>„TAP Tempo“: ein paar Mal im Takt mittippen, und die BPM werden für dich ermittelt.</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>„Festes Tempo“ hat Start / Stopp und keine Pause. Das Tempo-Training hat Start / Pause, dazu rechts den kleineren Knopf als Stopp. Ist der Vorzähler an, spielt Fortsetzen zuerst einen Vorbereitungstakt.</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>Zum Wechseln waagrecht wischen oder auf einen Tab tippen. „Festes Tempo“ stoppt und wechselt sofort. Während eines laufenden Tempo-Trainings pausiert der Klang und es kommt eine Rückfrage: „Beenden und wechseln“ setzt die Einheit zurück; „Weiter trainieren“ kehrt mit einem Takt Vorzähler zurück. Die untere Leiste bleibt stehen, und ihr einziger Presets-Knopf folgt dem gewählten Tab.</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Schlagring</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>Der segmentierte Ring um das Rad = die Schläge des aktuellen Takts; sie leuchten nacheinander auf, während sie erklingen.</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>Das Segment der Eins (Schlag 1) glimmt auch im Stillstand sanft und blitzt beim Anschlag heller weiß auf – dort beginnt der Takt.</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>Der ganze Ring orange = Vorzähler oder die Warnung vor dem letzten Takt im Tempo-Training.</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>Beim Spielen leuchtet der Schein etwa doppelt so hell und atmet sanft; jeder Schlag lässt ihn aufwallen, die Eins am stärksten.</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Schnellleiste unten</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>Lautstärke 🔊: ein Gesamtregler plus einer je Stimme – Eins, übrige Schläge, Unterteilung. Zieh eine Stimme auf null, um sie stummzuschalten, z. B. die übrigen Schläge für Drop-Beat-Übungen (im Kopf weiterzählen, die Hände ruhig halten).</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>Taktart: ein Knopf für Taktart, Unterteilung, Swing und die Betonung jedes Schlags – er zeigt die aktuelle Taktart (cyan, solange Swing an ist). Von oben nach unten enthält das Feld den Swing-Schalter, die Betonungspunkte der Schläge und das Doppelrad (links = 15 Taktarten von 2/4 bis 12/8, rechts = 8 Notenwerte).</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>Presets: der einzige Knopf folgt dem gewählten Tab und öffnet 5 unabhängige Plätze für „Festes Tempo“ oder das Tempo-Training – die aktuellen Einstellungen speichern, überschreiben oder löschen.</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>Im Training zeigt alles, was sich mitten im Plan nicht ändern lässt, ein kleines Schloss; Lautstärke und Klänge bleiben einstellbar.</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Groove</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>Swing sitzt oben im Taktart-Feld: einschalten und 50–75 % wählen – 66,7 % ist der klassische Shuffle. Er braucht eine ×2- / ×4-Unterteilung; schaltest du ihn anderswo ein, wechselt die Unterteilung automatisch zu Achteln (beim Ausschalten wiederhergestellt), und solange er an ist, gehen nur Achtel/Sechzehntel. Die Hauptschläge bleiben immer genau auf dem Raster.</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>Auch die Betonungen sitzen im Taktart-Feld: tippe auf einen Schlagpunkt, um reihum zwischen Akzent / Nebenakzent / normal / stumm zu wechseln (ein stummer Schlag zeigt ein X). Der Schlagring zeigt es genauso, Presets speichern es mit, und beim Spielen wirkt es sofort.</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>Stimmgerät</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>Öffne das Stimmgerät im Vollbild mit dem Knopf unten rechts. Wähle Instrument (Gitarre / Bass / Ukulele), Saitenzahl und Stimmung und tippe dann auf eine Saite; der Ton wiederholt sich alle 3,5 Sekunden.</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>Das Öffnen des Stimmgeräts stoppt „Festes Tempo“ oder pausiert ein laufendes Tempo-Training. X behält die Auswahl im Stimmgerät; Esc stellt die Auswahl von vor dem Öffnen wieder her. Beim Schließen verstummt der Referenzton, und das Metronom muss von Hand neu gestartet werden. Der Kammerton A4 ist zwischen 432 und 446 Hz wählbar. Es wird kein Mikrofon verwendet.</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Tab Tempo-Training</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>Stell die Dauer ein und tippe dann auf den Bereichsknopf (z. B. „60 – 80“), um Start- und Ziel-BPM auf zwei Rädern nebeneinander zu wählen; das Tempo steigt dann automatisch in Stufen von langsam nach schnell.</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>Verlauf: Richtung „Fließend“ legt jede Stufe weniger zu (bis hinunter zu +1 BPM), verteilt auf mehr Stufen; Richtung „Stufig“ werden die Sprünge größer. Die Zusammenfassung darunter zeigt immer den Plan, der sich daraus ergibt.</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>Im Training füllt sich der innere Ring im Uhrzeigersinn mit dem Gesamtfortschritt, und die Stufenzeile zählt die Takte herunter (z. B. Stufe 2/8 · noch 5); im letzten Takt einer Stufe wird der Ring orange.</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>Vor jedem Tempowechsel kommt ein Takt Vorzähler: die große Zahl blinkt im neuen Tempo (Blinken = Schläge), dann geht es ohne Pause im neuen Tempo weiter.</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>Lautstärke und Klicksounds bleiben im Training einstellbar und gelten ab dem nächsten Takt; Taktart, Unterteilung und der Plan selbst sind gesperrt, bis du das Training beendest.</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>Ist die Trainingszeit um, hört es standardmäßig nicht auf: ein Hinweis erscheint (schließt sich nach 5 s) und das Metronom hält das Endtempo, bis du stoppst; schalte „Nach dem Ende weiterklicken“ unter ☰ aus, um pünktlich aufzuhören.</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Übungs-Timer</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>Zählt, solange die App geöffnet ist – ganz ohne Knopfdruck. Nach 88,8 Minuten ohne Aktivität fragt er, ob du noch da bist; antwortest du nicht, wird die untätige Zeit wieder abgezogen und der Timer pausiert bis zu deiner nächsten Berührung.</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>Tippe auf den Zeit-Chip unten links für die Übersicht und öffne dann „Details“, um zwischen Jahr / Monat / Woche zu wechseln. „Jahr“ zeigt die Tagesdurchschnitte je Woche, „Monat“ jeden einzelnen Tag, und „Woche“ markiert ihren längsten Tag mit der genauen Zeit; künftige Tage zählen nie mit. Der Übungsverlauf übersteht „Auf Standard zurücksetzen“.</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Optionen (☰ oben rechts)</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>Klicksounds: wähle einen Klang je Stimme – Eins, übrige Schläge, Unterteilung (hoher/mittlerer/tiefer Piep, Woodblock, Tick). Die Auswahl ist sofort zu hören, auch während des Spielens.</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>Leuchtpuls: der Schein des Rads blitzt im Takt auf – auf jedem Schlag, auf der Eins am stärksten, oder schalte „Puls nur auf der Eins“ ein (standardmäßig aus). So kannst du in lauten Räumen mit den Augen folgen.</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>Vorzähler: ein Takt im Zieltempo vor dem Start oder einem Tempowechsel (standardmäßig an).</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>„Auf Standard zurücksetzen“ stellt die Metronom-Einstellungen zurück und leert die Presets. Übungsverlauf und Stimmgerät-Auswahl bleiben erhalten; während eines laufenden Tempo-Trainings ist es gesperrt.</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>Sprache: 12 Sprachen; es gilt die Systemsprache, solange du keine auswählst.</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Desktop-Extras</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 hält das Fenster über allen anderen.</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>Der Bild-im-Bild-Knopf verkleinert die App an Ort und Stelle zu einem rahmenlosen 360 × 150-Widget, das immer im Vordergrund bleibt. „Festes Tempo“ hat Start / Stopp, das Tempo-Training Start / Pause / Stopp. Zum Verschieben irgendwo ziehen, mit dem Mausrad „Festes Tempo“ um ±1 BPM ändern, und ⤢ stellt die ursprüngliche Fenstergröße und -position wieder her.</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Automatisches Speichern</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM, Taktart, Unterteilung, Klänge, Schalter, Lautstärken und Trainingseinstellungen werden automatisch gespeichert und beim nächsten Start wiederhergestellt.</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Über</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>Offizielle Website – neue Versionen und Installationsprogramme für jede Plattform:</translation>
    </message>
</context>
</TS>
