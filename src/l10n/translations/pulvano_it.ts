<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>Tempo fisso</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>Allenamento tempo</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>Terminare l'allenamento tempo?</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>Cambiando scheda termini l'allenamento tempo in corso e azzeri i progressi di questa sessione. Vuoi continuare?</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>Termina e cambia</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>Continua ad allenarti</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>In pausa · premi Riprendi per iniziare una nuova battuta</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>Nessuna uscita audio trovata: controlla il server audio o la scheda audio, poi riavvia Pulvano.</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Spazio: play/stop · Esc: stop · ↑↓: BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>Metro e suddivisione</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>Indicazione di tempo</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>Ripristina 4/4 · semiminime</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>Accenti sui tempi</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>Pari</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>Leggero</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>Marcato</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>Attivandolo passa alle crome — ripristinata quando lo disattivi</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>Swing attivo: suddivisione limitata a crome / semicrome</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>Semiminime</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>Crome</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>Terzine</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>Semicrome</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>Quintine</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>Sestine</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>Settimine</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>Biscrome</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>Tempo forte</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>Tempi deboli</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>Suddivisione</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>Suddivisione</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>Muto</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>Generale</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>Volume per voce (trascina a zero = muto)</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>Suoni del clic</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>Bip acuto</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>Bip medio</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>Bip grave</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>Tic</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>Flash sul tempo</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>Il bagliore del LED pulsa a tempo (di default su ogni tempo, più intenso sul tempo forte)</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>Flash solo sul tempo forte</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>Disattivato = flash su ogni tempo (più intenso sul tempo forte)</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>Conteggio iniziale</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>Conta una battuta al tempo impostato prima di avviare, cambiare velocità o riprendere</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>Continua a suonare alla fine</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>Allo scadere, solo un avviso — resta al tempo finale finché non lo fermi</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>Opzioni bloccate durante l'allenamento tempo</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>Vuoto</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>Salva qui le impostazioni attuali</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>Sovrascrivi con le impostazioni attuali</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot. Must be exactly the toolkit's own word on its delete buttons (Qt's translation of "Delete"): de Löschen, es Borrar, fr Supprimer, it Elimina, ja 削除, ko 삭제, pt Excluir, ru Удалить, zh 删除, zh_Hant 刪除; Indonesian, which Qt does not translate: Hapus.</extracomment>
        <translation>Elimina</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>Obiettivo</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>Progressione</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>Graduale</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>A gradini</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>Inizia allenamento</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>Conteggio iniziale — si parte dopo questa battuta</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>Finito · resta al tempo finale</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>Obiettivo di studio raggiunto!</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>Il metronomo continua al tempo finale — fermalo quando vuoi.</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>Tempo di studio</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>Questa sessione</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>Media giornaliera</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>Giorni di studio</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>Totale dell'anno</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>Conta mentre l'app è aperta; si mette in pausa da solo dopo 88,8 minuti di inattività.</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>Stai ancora suonando?</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>Ci sei ancora? Nessuna attività da 88,8 minuti — sto per mettere in pausa il timer di studio.</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>Ci sono ancora</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>Fantastico!</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>Incredibile!</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>Sei una furia!</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>Continua</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>Basso</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>Ukulele</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>Corde</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>Accordatura</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>Mezzo tono sotto</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>Un tono sotto</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>Diapason (A4)</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>Clicca una corda per sentire la sua nota di riferimento — si ripete ogni 3,5 secondi; clicca di nuovo per fermarla.</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>Nessun accordatore software è preciso al centesimo — fidati delle tue orecchie.</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>Accordatore</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>Ascolta</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>Suona una corda</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>Nessun microfono trovato</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>Il microfono non si è aperto</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>Il microfono ha smesso di inviare suono</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>Mini finestra</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>Ripristina finestra</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Un'ora intera di studio in questa sessione — continua così!</numerusform>
            <numerusform>%n ore di studio in questa sessione — inarrestabile!</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Come stanno le dita? Già un'ora intera — fai sul serio!</numerusform>
            <numerusform>Come stanno le dita? Già %n ore — fai sul serio!</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Le corde fumano — un'ora portata a casa!</numerusform>
            <numerusform>Le corde fumano — %n ore portate a casa!</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Da qualche parte una band ha appena cominciato a preoccuparsi. Un'ora intera!</numerusform>
            <numerusform>Da qualche parte una band ha appena cominciato a preoccuparsi. %n ore!</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>La memoria muscolare è salita di livello in silenzio. Un'ora piena!</numerusform>
            <numerusform>La memoria muscolare è salita di livello in silenzio. %n ore piene!</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>I professionisti sono solo persone che hanno fatto di un'ora un'abitudine.</numerusform>
            <numerusform>I professionisti sono solo persone che hanno fatto di %n ore un'abitudine.</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>+%1 BPM per fase, %2 fasi, circa %3 in totale. Ogni cambio di velocità è preceduto da una battuta di conteggio al nuovo tempo (non inclusa nella durata).</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>Fase %1/%2 · mancano %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>+%1 BPM per fase</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1 corde</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Guida all'uso</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>Cosa fa ogni comando.</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Spazio = play / stop in Tempo fisso, oppure play / pausa in Allenamento tempo; Esc = stop e fine della sessione in corso.</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1 (solo nella pagina Tempo fisso).</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>Nella mini finestra, Spazio fa Play / Stop in Tempo fisso e Play / Pausa in Allenamento tempo; Esc ferma, e la rotellina del mouse regola Tempo fisso di ±1 BPM.</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>Nelle finestre di dialogo e nelle pagine secondarie, Esc annulla e chiude senza salvare. Dove c'è OK o Conferma, Invio conferma e salva.</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Rotella BPM</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>La rotella si usa </translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>trascinando su e giù</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> — </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>non ruotandola</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>. Spingi in su per accelerare, tira in giù per rallentare (le piccole frecce sul quadrante indicano la direzione).</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>Più trascini lentamente, più sei preciso (circa 7 px = 1 BPM); l'anello di tacche gira con te come una vera rotella.</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>Passa sopra con il puntatore e gira la rotellina del mouse per una regolazione fine di ±1.</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>I pulsanti − / ＋ cambiano di 1; intervallo 20–400 BPM.</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP tempo</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>"TAP Tempo": batti a tempo qualche volta e il BPM viene calcolato per te.</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>Tempo fisso usa Play / Stop e non ha pausa. Allenamento tempo usa Play / Pausa, con il pulsante più piccolo a destra come Stop. Con il conteggio iniziale attivo, Riprendi suona prima una battuta di preparazione.</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>Scorri in orizzontale o clicca una scheda per cambiare. Tempo fisso si ferma e cambia subito. Durante una sessione di Allenamento tempo attiva, il suono va in pausa e viene chiesta conferma: Termina e cambia azzera la sessione; Continua ad allenarti riprende con una battuta di conteggio. La barra inferiore resta fissa e il suo unico pulsante Preset segue la scheda selezionata.</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Anello dei tempi</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>L'anello a segmenti attorno al quadrante = i tempi della battuta corrente, che si accendono uno alla volta mentre suonano.</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>Il segmento del tempo forte (tempo 1) resta leggermente acceso anche da fermo e lampeggia in un bianco più brillante quando suona — lì inizia la battuta.</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>Tutto l'anello arancione = conteggio iniziale, oppure avviso di ultima battuta durante l'allenamento tempo.</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>Durante la riproduzione il bagliore è circa due volte più intenso e respira dolcemente; ogni tempo lo fa pulsare, il tempo forte più di tutti.</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Barra rapida in basso</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>Volume 🔊: un cursore generale più uno per voce — tempo forte, tempi deboli, suddivisione. Trascina una voce a zero per silenziarla, ad es. togli i tempi deboli per allenare il tempo interno (conta mentalmente, tieni le mani salde).</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>Metro: un solo pulsante riunisce indicazione di tempo, suddivisione, swing e accenti sui tempi — sul pulsante compare il metro attuale (in ciano con lo swing attivo). Dall'alto in basso il pannello contiene l'interruttore dello swing, i punti degli accenti di ogni tempo e la doppia rotella (sinistra = 15 metri da 2/4 a 12/8, destra = 8 valori di nota).</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>Preset: l'unico pulsante segue la scheda selezionata e apre 5 slot indipendenti per Tempo fisso o Allenamento tempo — salva, sovrascrivi o elimina la configurazione attuale.</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>Durante l'allenamento, tutto ciò che non si può cambiare a piano avviato mostra un piccolo lucchetto; volume e suoni restano regolabili.</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Groove</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>Lo swing si trova in cima al pannello Metro: attivalo e regolalo tra 50–75% — 66,7% è lo shuffle classico. Richiede una suddivisione ×2 / ×4; se lo attivi con un'altra, passa automaticamente alle crome (ripristinata quando lo disattivi), e finché è attivo la suddivisione è limitata a crome/semicrome. I tempi principali restano sempre sulla griglia.</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>Anche gli accenti sui tempi sono nel pannello Metro: clicca il punto di un tempo per passare tra accento / secondario / normale / muto (un tempo muto mostra una X). Si rispecchiano sull'anello dei tempi e vengono salvati nei preset; le modifiche valgono subito, anche durante la riproduzione.</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>Accordatore</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>Apri l'Accordatore a schermo intero dal pulsante in basso a destra. Scegli strumento (chitarra / basso / ukulele), numero di corde e accordatura, poi clicca una corda; si ripete ogni 3,5 secondi.</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>Aprire l'Accordatore ferma Tempo fisso o mette in pausa un Allenamento tempo attivo. X mantiene le scelte dell'accordatore; Esc ripristina quelle precedenti all'apertura. Alla chiusura la nota di riferimento si ferma, e il metronomo va riavviato a mano. Il diapason (A4) si può impostare tra 432–446 Hz. Il microfono non viene usato.</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Scheda Allenamento tempo</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>Imposta la durata, poi clicca il pulsante dell'intervallo (ad es. "60 – 80") per scegliere i BPM di partenza e di arrivo su due rotelle affiancate; il tempo sale da lento a veloce per fasi, in automatico.</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>Progressione: verso "Graduale" ogni fase aggiunge meno (fino a +1 BPM) distribuendosi su più fasi; verso "A gradini" i salti diventano più grandi. La riga di riepilogo mostra sempre il piano risultante.</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>Durante l'allenamento l'anello interno si riempie in senso orario con l'avanzamento complessivo e la riga della fase conta alla rovescia le battute (ad es. fase 2/8 · ne mancano 5); l'anello diventa arancione sull'ultima battuta di ogni fase.</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>Ogni cambio di velocità inserisce una battuta di conteggio: il numero grande lampeggia al nuovo tempo (lampeggi = tempi), poi la nuova velocità parte senza pause.</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>Volume e suoni del clic restano modificabili durante l'allenamento e valgono dalla battuta successiva; indicazione di tempo, suddivisione e il piano stesso restano bloccati finché non lo termini.</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>Allo scadere dell'allenamento, di default non si ferma: compare un avviso di fine (si chiude da solo dopo 5 s) e il metronomo resta al tempo finale finché non lo fermi; disattiva 'Continua a suonare alla fine' in ☰ per fermarti puntuale.</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Timer di studio</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>Conta mentre l'app è aperta — non c'è niente da premere. Dopo 88,8 minuti senza attività ti chiede se ci sei ancora; se non rispondi, il tempo inattivo viene scartato e il timer resta in pausa fino alla tua prossima interazione.</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>Clicca l'indicatore del tempo in basso a sinistra per il riepilogo, poi apri Dettagli per passare tra Anno / Mese / Settimana. Anno mostra la media giornaliera di ogni settimana, Mese ogni singolo giorno e Settimana evidenzia il giorno più lungo con il tempo esatto; le date future non sono mai incluse. Lo storico di studio sopravvive a "Ripristina impostazioni predefinite".</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Pannello opzioni (☰ in alto a destra)</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>Suoni del clic: scegli un timbro per ogni voce — tempo forte, tempi deboli, suddivisione (bip acuto/medio/grave, woodblock, tic). La scelta si ascolta subito, anche durante la riproduzione.</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>Flash sul tempo: il bagliore del quadrante pulsa a tempo — su ogni tempo, con il tempo forte più intenso, oppure attiva "Flash solo sul tempo forte" (disattivato di default). Seguilo con gli occhi negli ambienti rumorosi.</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>Conteggio iniziale: una battuta al tempo impostato prima di avviare o di cambiare velocità (attivo di default).</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>"Ripristina impostazioni predefinite" riporta le impostazioni del metronomo ai valori iniziali e cancella i preset. Lo storico di studio e le scelte dell'accordatore vengono mantenuti; non è disponibile durante una sessione attiva di Allenamento tempo.</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>Lingua: 12 lingue; segue quella di sistema, a meno che tu non ne scelga una.</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Extra per il desktop</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 tiene la finestra sopra tutte le altre.</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>Il pulsante picture-in-picture riduce l'app sul posto a un widget senza bordi di 360 × 150, sempre in primo piano. Tempo fisso ha Play / Stop; Allenamento tempo ha Play / Pausa / Stop. Trascinalo da qualsiasi punto per spostarlo, usa la rotellina del mouse per ±1 BPM in Tempo fisso e premi ⤢ per ripristinare dimensioni e posizione originali della finestra.</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Salvataggio automatico delle impostazioni</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM, metro, suddivisione, suoni, interruttori, volumi e impostazioni di allenamento vengono salvati automaticamente e ripristinati al prossimo avvio.</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>Sito ufficiale — nuove versioni e programmi di installazione per ogni piattaforma:</translation>
    </message>
</context>
</TS>
