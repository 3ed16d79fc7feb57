<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>Tempo fixe</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>Entraînement tempo</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>Terminer l’entraînement tempo ?</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>Changer d’onglet mettra fin à l’entraînement en cours et réinitialisera la progression de cette session. Voulez-vous continuer ?</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>Terminer et changer</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>Continuer l’entraînement</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>En pause · appuyez sur Reprendre pour démarrer une nouvelle mesure</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>Aucune sortie audio trouvée : vérifiez le serveur de son ou la carte son, puis redémarrez Pulvano.</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Espace : lecture/arrêt · Échap : arrêt · ↑↓ : BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>Mesure &amp; subdivision</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>Chiffrage</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>Revenir à 4/4 · noires</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>Accents des temps</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>Binaire</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>Marqué</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>Passe en croches — subdivision d’origine rétablie à l’arrêt</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>Swing actif : subdivision limitée aux croches / doubles croches</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>Noires</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>Croches</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>Triolets</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>Doubles croches</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>Quintolets</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>Sextolets</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>Septolets</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>Triples croches</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>Temps fort</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>Temps faibles</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>Subdivision</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>Subdivision</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>Muet</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>Général</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>Volume par voix (glisser à zéro = muet)</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>Sons de clic</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>Bip aigu</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>Bip médium</translation>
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
        <translation>Options</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>Options</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>Flash des temps</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>Le halo LED s’intensifie avec les temps (chaque temps par défaut, le temps fort plus intensément)</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>Flash sur le temps fort uniquement</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>Désactivé = chaque temps s’illumine (le temps fort plus intensément)</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>Décompte</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>Une mesure de décompte au tempo cible avant le départ, un changement de vitesse ou une reprise</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>Continuer le clic après la fin</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>À la fin du temps, un simple signal — le tempo final continue jusqu’à ce que vous l’arrêtiez</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>Suivre le système</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>Rétablir les réglages par défaut</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>Options verrouillées pendant l’entraînement tempo</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>Vide</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>Enregistrer les réglages actuels ici</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>Remplacer par les réglages actuels</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot: the standard tooltip of a delete button in your language, as the desktop's own delete buttons show it.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>Progression</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>Fluide</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>Par sauts</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>Démarrer l’entraînement</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>Décompte — départ après cette mesure</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>Terminé · tempo final maintenu</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>Objectif atteint !</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>Le métronome continue au tempo final — arrêtez-le quand vous voulez.</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>Temps de pratique</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>Moyenne quotidienne</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>Jours de pratique</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>Total annuel</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>Compte tant que l’app est ouverte ; se met en pause d’elle-même après 88,8 minutes sans activité.</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>Vous jouez toujours ?</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>Vous êtes toujours là ? Aucune activité depuis 88,8 minutes — je vais mettre le chronomètre de pratique en pause.</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>Je suis toujours là</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>Génial !</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>Incroyable !</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>Vous êtes en feu !</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>Je continue</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>Ukulélé</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>Cordes</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>Accordage</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>Un demi-ton plus bas</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>Un ton plus bas</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>Diapason (A4)</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>Cliquez sur une corde pour entendre sa note de référence — elle se répète toutes les 3,5 secondes ; cliquez à nouveau pour l’arrêter.</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>Un accordeur logiciel n’est jamais parfaitement juste — fiez-vous à votre oreille.</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>Accordeur</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>Écouter</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>Jouez une corde</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>Aucun micro trouvé</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>Le micro a refusé de s’ouvrir</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>Le micro n’envoie plus de son</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>Mini-fenêtre</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>Restaurer la fenêtre</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Une heure entière de pratique cette session — continuez comme ça !</numerusform>
            <numerusform>%n heures de pratique cette session — rien ne vous arrête !</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Comment vont les doigts ? Déjà une heure entière — c’est du sérieux !</numerusform>
            <numerusform>Comment vont les doigts ? Déjà %n heures — c’est du sérieux !</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Les cordes fument — une heure au compteur !</numerusform>
            <numerusform>Les cordes fument — %n heures au compteur !</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Quelque part, un groupe commence à s’inquiéter. Une heure entière !</numerusform>
            <numerusform>Quelque part, un groupe commence à s’inquiéter. %n heures !</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>La mémoire musculaire a discrètement passé un cap. Une heure bien remplie !</numerusform>
            <numerusform>La mémoire musculaire a discrètement passé un cap. %n heures bien remplies !</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Les pros, ce sont juste des gens qui ont fait d’une heure une habitude.</numerusform>
            <numerusform>Les pros, ce sont juste des gens qui ont fait de %n heures une habitude.</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>+%1 BPM par palier, %2 paliers, environ %3 au total. Chaque changement de vitesse est précédé d’une mesure de décompte au nouveau tempo (non comptée dans la durée).</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>Palier %1/%2 · reste %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>+%1 BPM par palier</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1 cordes</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Guide d’utilisation</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>Le rôle de chaque commande.</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Raccourcis clavier</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Espace = lecture / arrêt en Tempo fixe, ou lecture / pause en Entraînement tempo ; Échap = arrêter et terminer la session en cours.</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1 (page Tempo fixe uniquement).</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>Dans la mini-fenêtre, Espace fait Lecture / Arrêt en Tempo fixe et Lecture / Pause en Entraînement tempo ; Échap arrête, et la molette de la souris ajuste le Tempo fixe de ±1 BPM.</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>Dans les boîtes de dialogue et les pages secondaires, Échap annule et ferme sans enregistrer. Quand OK ou Confirmer est proposé, Entrée valide et enregistre.</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Molette BPM</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>La molette s’utilise en </translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>la faisant glisser vers le haut ou le bas</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> — on ne la </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>fait pas tourner</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>. Poussez vers le haut pour accélérer, tirez vers le bas pour ralentir (les petites flèches du cadran indiquent le sens).</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>Plus le geste est lent, plus il est précis (environ 7 px = 1 BPM) ; l’anneau gradué tourne avec vous comme une vraie molette.</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>Survolez-la et tournez la molette de la souris pour un réglage fin de ±1.</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>Les boutons − / ＋ avancent de 1 ; plage de 20–400 BPM.</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP tempo</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>« TAP Tempo » : cliquez quelques fois en rythme et le BPM est calculé pour vous.</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>Tempo fixe utilise Lecture / Arrêt, sans pause. Entraînement tempo utilise Lecture / Pause, le petit bouton de droite servant d’Arrêt. Si le décompte est activé, la reprise commence par une mesure de préparation.</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>Balayez horizontalement ou cliquez sur un onglet pour changer. Tempo fixe s’arrête et change directement. Pendant une session d’Entraînement tempo, le son se met en pause et une confirmation est demandée : « Terminer et changer » réinitialise la session ; « Continuer l’entraînement » reprend avec une mesure de décompte. La barre du bas reste en place, et son unique bouton Préréglages suit l’onglet sélectionné.</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Anneau des temps</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>L’anneau segmenté autour du cadran = les temps de la mesure en cours, qui s’allument un à un au fil de la lecture.</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>Le segment du temps fort (temps 1) reste faiblement allumé même à l’arrêt et s’illumine d’un blanc plus vif quand il tombe — c’est là que commence la mesure.</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>Tout l’anneau qui passe à l’orange = décompte, ou alerte de dernière mesure pendant l’entraînement tempo.</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>Pendant la lecture, le halo brille environ deux fois plus fort et respire doucement ; chaque temps le fait s’intensifier, le temps fort plus que les autres.</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Barre d’accès rapide</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>Volume 🔊 : un curseur général plus un par voix — temps fort, temps faibles, subdivision. Glissez une voix à zéro pour la couper, p. ex. coupez les temps faibles pour travailler votre tempo intérieur (comptez dans votre tête, gardez les mains régulières).</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>Mesure : un seul bouton regroupe chiffrage, subdivision, swing et accents par temps — il affiche la mesure en cours (en cyan quand le swing est actif). De haut en bas, le panneau contient l’interrupteur du swing, les points d’accent de chaque temps et la double molette (gauche = 15 mesures de 2/4 à 12/8, droite = 8 valeurs de notes).</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>Préréglages : l’unique bouton suit l’onglet sélectionné et ouvre 5 emplacements indépendants pour Tempo fixe ou Entraînement tempo — enregistrez, remplacez ou supprimez la configuration actuelle.</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>Pendant l’entraînement, tout ce qui ne peut pas être modifié en cours de plan affiche un petit cadenas ; le volume et les sons restent réglables.</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Groove</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>Le swing se trouve en haut du panneau Mesure : activez-le et réglez-le entre 50 et 75 % — 66,7 % correspond au shuffle classique. Il demande une subdivision ×2 / ×4 ; l’activer avec une autre subdivision passe automatiquement en croches (rétablie à la désactivation), et tant qu’il est actif la subdivision est limitée aux croches/doubles croches. Les temps eux-mêmes restent toujours calés sur la grille.</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>Les accents se règlent aussi dans le panneau Mesure : cliquez sur le point d’un temps pour passer de accent à secondaire, normal puis muet (un temps muet affiche un X). L’anneau des temps reflète ce réglage, enregistré aussi dans les préréglages ; les changements s’appliquent en direct pendant la lecture.</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>Accordeur</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>Ouvrez l’Accordeur plein écran avec le bouton en bas à droite. Choisissez l’instrument (guitare / basse / ukulélé), le nombre de cordes et l’accordage, puis cliquez sur une corde ; la note se répète toutes les 3,5 secondes.</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>Ouvrir l’Accordeur arrête le Tempo fixe ou met en pause un Entraînement tempo en cours. X conserve les choix de l’accordeur ; Échap rétablit ceux d’avant l’ouverture. La fermeture coupe la note de référence, et le métronome doit être relancé manuellement. Le diapason (A4) se règle de 432 à 446 Hz. Aucun micro n’est utilisé.</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Onglet Entraînement tempo</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>Réglez la durée, puis cliquez sur le bouton de plage (p. ex. « 60 – 80 ») pour choisir les BPM de départ et cible sur deux molettes côte à côte ; le tempo monte ensuite automatiquement par paliers, du lent au rapide.</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>Progression : vers « Fluide », chaque palier ajoute moins (jusqu’à +1 BPM) sur davantage de paliers ; vers « Par sauts », les écarts grandissent. La ligne de résumé affiche toujours le plan obtenu.</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>Pendant l’entraînement, l’anneau intérieur se remplit dans le sens horaire selon la progression globale et la ligne du palier décompte les mesures (p. ex. palier 2/8 · reste 5) ; l’anneau passe à l’orange à la dernière mesure d’un palier.</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>Chaque changement de vitesse insère une mesure de décompte : le grand chiffre clignote au nouveau tempo (clignotements = temps), puis la nouvelle vitesse démarre sans pause.</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>Le volume et les sons de clic restent modifiables pendant l’entraînement et s’appliquent dès la mesure suivante ; le chiffrage, la subdivision et le plan lui-même restent verrouillés jusqu’à ce que vous y mettiez fin.</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>À la fin du temps d’entraînement, rien ne s’arrête par défaut : un message de fin s’affiche (il se ferme seul après 5 s) et le métronome garde le tempo final jusqu’à ce que vous l’arrêtiez ; désactivez « Continuer le clic après la fin » dans ☰ pour vous arrêter pile à l’heure.</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Chronomètre de pratique</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>Compte tant que l’app est ouverte — rien à presser. Après 88,8 minutes sans activité, il vous demande si vous êtes toujours là ; sans réponse, le temps d’inactivité est retiré et le chronomètre se met en pause jusqu’à votre prochaine action.</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>Cliquez sur la pastille de temps en bas à gauche pour le résumé, puis ouvrez Détails pour basculer entre Année / Mois / Semaine. Année trace la moyenne quotidienne de chaque semaine, Mois chaque jour, et Semaine signale son jour le plus long avec le temps exact ; les dates futures ne sont jamais incluses. L’historique de pratique survit à « Rétablir les réglages par défaut ».</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Panneau des options (☰ en haut à droite)</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>Sons de clic : choisissez un timbre pour chaque voix — temps fort, temps faibles, subdivision (bip aigu/médium/grave, woodblock, tic). Chaque choix s’écoute aussitôt, même pendant la lecture.</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>Flash des temps : le halo du cadran s’illumine en rythme — à chaque temps, le temps fort plus intensément, ou activez « Flash sur le temps fort uniquement » (désactivé par défaut). Idéal pour suivre des yeux dans les pièces bruyantes.</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>Décompte : une mesure au tempo cible avant le départ ou un changement de vitesse (activé par défaut).</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>« Rétablir les réglages par défaut » restaure les réglages du métronome et efface les préréglages. L’historique de pratique et les choix de l’accordeur sont conservés ; la commande est indisponible pendant une session d’Entraînement tempo.</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>Langue : 12 langues ; suit la langue du système, sauf si vous en choisissez une.</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Fonctions pour ordinateur</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 garde la fenêtre au premier plan.</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>Le bouton d’incrustation réduit l’app sur place en un widget sans bordure de 360 × 150, toujours au premier plan. Tempo fixe propose Lecture / Arrêt ; Entraînement tempo, Lecture / Pause / Arrêt. Faites-le glisser par n’importe quel endroit pour le déplacer, utilisez la molette de la souris pour régler le Tempo fixe à ±1 BPM, et appuyez sur ⤢ pour retrouver la taille et la position d’origine de la fenêtre.</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Enregistrement automatique</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM, mesure, subdivision, sons, options, volumes et réglages d’entraînement sont enregistrés automatiquement et restaurés au prochain lancement.</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>À propos</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>Site officiel — nouvelles versions et installateurs pour toutes les plateformes :</translation>
    </message>
</context>
</TS>
