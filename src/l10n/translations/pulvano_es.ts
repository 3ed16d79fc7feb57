<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>Tempo fijo</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>Entrenador de tempo</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>¿Terminar el entrenamiento de tempo?</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>Al cambiar de pestaña terminará el entrenamiento de tempo actual y se reiniciará el progreso de esta sesión. ¿Quieres continuar?</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>Terminar y cambiar</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>Seguir entrenando</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>En pausa · pulsa Reanudar para empezar un compás nuevo</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>No se encontró salida de sonido: revisa el servidor de sonido o la tarjeta de sonido y reinicia Pulvano.</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Espacio: iniciar/detener · Esc: detener · ↑↓: BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>Compás y subdivisión</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>Compás</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>Restablecer 4/4 · negras</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>Acentos por tiempo</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>Restablecer todo</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>Recto</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>Ligero</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>Marcado</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>Al activarlo pasa a corcheas — se restaura al desactivarlo</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>Swing activado: subdivisión limitada a corcheas / semicorcheas</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>Negras</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>Corcheas</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>Tresillos</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>Semicorcheas</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>Quintillos</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>Seisillos</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>Septillos</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>Fusas</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>Tiempo fuerte</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>Tiempos débiles</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>Subdivisión</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>Subdivisión</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>General</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>Volumen de cada voz (arrastrar a cero = silenciar)</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>Sonidos de clic</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>Pitido agudo</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>Pitido medio</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>Pitido grave</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>Caja china</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>Tic</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>Opciones</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>Destello de pulso</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>El brillo del LED se aviva con el pulso (por defecto en cada tiempo, con más fuerza en el tiempo fuerte)</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>Destello solo en el tiempo fuerte</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>Desactivado = destello en cada tiempo (más intenso en el tiempo fuerte)</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>Cuenta previa</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>Cuenta un compás al tempo elegido antes de empezar, cambiar de velocidad o reanudar</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>Seguir sonando al terminar</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>Al acabar el tiempo, solo un aviso — mantiene el tempo final hasta que lo detengas</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>Las opciones están bloqueadas durante el entrenamiento de tempo</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>Vacío</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>Guardar aquí los ajustes actuales</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>Sobrescribir con los ajustes actuales</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot. Must be exactly the toolkit's own word on its delete buttons (Qt's translation of "Delete"): de Löschen, es Borrar, fr Supprimer, it Elimina, ja 削除, ko 삭제, pt Excluir, ru Удалить, zh 删除, zh_Hant 刪除; Indonesian, which Qt does not translate: Hapus.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>Progresión</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>Escalonada</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>Empezar entrenamiento</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>Cuenta previa — empieza después de este compás</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>Terminado · manteniendo el tempo final</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>¡Objetivo de práctica cumplido!</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>El metrónomo sigue al tempo final — detenlo cuando quieras.</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>Tiempo de práctica</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>Racha</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>Media diaria</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>Días de práctica</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>Total del año</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>Cuenta mientras la app está abierta; se pausa sola tras 88,8 minutos sin actividad.</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>¿Sigues practicando?</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>¿Sigues ahí? Llevas 88,8 minutos sin actividad — voy a pausar el temporizador de práctica.</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>Sigo aquí</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>¡Genial!</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>¡Increíble!</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>¡Estás que ardes!</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>Seguir practicando</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>Ukelele</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>Cuerdas</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>Medio tono abajo</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>Un tono abajo</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>Diapasón (A4)</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>Pulsa una cuerda para oír su nota de referencia — se repite cada 3,5 segundos; vuelve a pulsarla para parar.</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>Ninguna afinación por software es exacta del todo — confía en tu oído.</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>Afinador</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>Escuchar</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>Toca una cuerda</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>No se encontró ningún micrófono</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>El micrófono no se pudo abrir</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>El micrófono dejó de enviar sonido</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>Ventana mini</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>Restaurar ventana</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Una hora entera de práctica en esta sesión — ¡sigue así!</numerusform>
            <numerusform>%n horas de práctica en esta sesión — ¡imparable!</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>¿Qué tal esos dedos? Ya llevas una hora entera — ¡esto va en serio!</numerusform>
            <numerusform>¿Qué tal esos dedos? Ya llevas %n horas — ¡esto va en serio!</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Las cuerdas echan humo — ¡una hora hecha!</numerusform>
            <numerusform>Las cuerdas echan humo — ¡%n horas hechas!</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>En algún lugar, una banda acaba de ponerse nerviosa. ¡Una hora entera!</numerusform>
            <numerusform>En algún lugar, una banda acaba de ponerse nerviosa. ¡%n horas!</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Tu memoria muscular acaba de subir de nivel sin hacer ruido. ¡Una hora bien aprovechada!</numerusform>
            <numerusform>Tu memoria muscular acaba de subir de nivel sin hacer ruido. ¡%n horas bien aprovechadas!</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Los profesionales no son más que gente que hizo de una hora un hábito.</numerusform>
            <numerusform>Los profesionales no son más que gente que hizo de %n horas un hábito.</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>+%1 BPM por etapa, %2 etapas, unos %3 en total. Cada cambio de velocidad va precedido de un compás de cuenta previa al nuevo tempo (no se incluye en la duración).</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>Etapa %1/%2 · quedan %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>+%1 BPM por etapa</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1 cuerdas</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Guía de uso</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>Qué hace cada control.</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Espacio = iniciar / detener en Tempo fijo, o iniciar / pausar en Entrenador de tempo; Esc = detener y terminar la sesión actual.</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1 (solo en la página Tempo fijo).</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>En la ventana mini, Espacio inicia / detiene Tempo fijo e inicia / pausa Entrenador de tempo; Esc detiene, y la rueda del ratón ajusta Tempo fijo en ±1 BPM.</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>En los diálogos y las páginas auxiliares, Esc cancela y cierra sin guardar. Donde haya Aceptar o Confirmar, Intro confirma y guarda.</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Rueda de BPM</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>La rueda funciona </translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>arrastrando arriba y abajo</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> — </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>no girándola</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>. Empuja hacia arriba para acelerar y tira hacia abajo para frenar (las flechitas del dial indican la dirección).</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>Cuanto más despacio arrastras, más preciso es (unos 7 px = 1 BPM); el anillo de marcas gira contigo como una rueda de verdad.</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>Pasa el puntero por encima y gira la rueda del ratón para un ajuste fino de ±1.</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>Los botones − / ＋ cambian de 1 en 1; rango de 20–400 BPM.</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP tempo</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>"TAP Tempo": marca el pulso unas cuantas veces y el BPM se calcula solo.</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>Tempo fijo usa Iniciar / Detener y no tiene pausa. Entrenador de tempo usa Iniciar / Pausar, y el botón pequeño de la derecha sirve para detener. Con la cuenta previa activada, al reanudar suena primero un compás de preparación.</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>Desliza en horizontal o pulsa una pestaña para cambiar. Tempo fijo se detiene y cambia directamente. Con una sesión de Entrenador de tempo en curso, el sonido se pausa y se pide confirmación: Terminar y cambiar reinicia la sesión; Seguir entrenando vuelve con un compás de cuenta previa. La barra inferior no se mueve, y su único botón Preajustes sigue a la pestaña seleccionada.</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Anillo de tiempos</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>El anillo segmentado alrededor del dial = los tiempos del compás actual, que se encienden uno a uno según suenan.</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>El segmento del tiempo fuerte (tiempo 1) queda tenuemente encendido incluso en reposo y destella en un blanco más brillante al sonar — ahí empieza el compás.</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>Todo el anillo en naranja = cuenta previa, o aviso de último compás durante el entrenamiento de tempo.</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>Mientras suena, el brillo es casi el doble de intenso y respira suavemente; cada tiempo lo aviva, y el tiempo fuerte más que ninguno.</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Barra rápida inferior</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>Volumen 🔊: un control general más uno por voz — tiempo fuerte, tiempos débiles, subdivisión. Arrastra una voz a cero para silenciarla; p. ej., silencia los tiempos débiles para trabajar el pulso interno (cuenta mentalmente y mantén las manos firmes).</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>Compás: un solo botón reúne compás, subdivisión, swing y acentos por tiempo — el botón muestra el compás actual (en cian con el swing activado). De arriba abajo, el panel tiene el interruptor de swing, los puntos de acento de cada tiempo y la rueda doble (izquierda = 15 compases de 2/4 a 12/8, derecha = 8 figuras).</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>Preajustes: el único botón sigue a la pestaña seleccionada y abre 5 memorias independientes para Tempo fijo o Entrenador de tempo — guarda, sobrescribe o elimina la configuración actual.</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>Durante el entrenamiento, lo que no se puede cambiar a mitad del plan muestra un pequeño candado; el volumen y los sonidos siguen siendo ajustables.</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Groove</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>El swing está arriba del todo en el panel Compás: actívalo y ajústalo en el rango 50–75 % — 66,7 % es el shuffle clásico. Necesita una subdivisión ×2 / ×4; si lo activas con otra, pasa a corcheas automáticamente (se restaura al desactivarlo), y mientras está activo la subdivisión se limita a corcheas/semicorcheas. Los tiempos principales nunca se desplazan.</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>Los acentos por tiempo también están en el panel Compás: pulsa el punto de un tiempo para alternar entre acento / secundario / normal / silencio (un tiempo silenciado muestra una X). Se refleja en el anillo de tiempos y se guarda con los preajustes; los cambios se aplican al momento, incluso mientras suena.</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>Afinador</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>Abre el Afinador a pantalla completa con el botón de abajo a la derecha. Elige instrumento (guitarra / bajo / ukelele), número de cuerdas y afinación, y pulsa una cuerda; se repite cada 3,5 segundos.</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>Al abrir el Afinador se detiene Tempo fijo o se pausa un Entrenador de tempo activo. X conserva la selección del afinador; Esc restaura la que había antes de abrirlo. Al cerrarlo se detiene la nota de referencia, y el metrónomo hay que reiniciarlo a mano. El diapasón (A4) se puede elegir en el rango 432–446 Hz. No se usa el micrófono.</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Pestaña Entrenador de tempo</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>Ajusta la duración y luego pulsa el botón del rango (p. ej., "60 – 80") para elegir el BPM inicial y el objetivo en dos ruedas contiguas; el tempo sube de lento a rápido por etapas automáticamente.</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>Progresión: hacia "Suave", cada etapa añade menos (hasta +1 BPM) y hay más etapas; hacia "Escalonada", los saltos son mayores. La línea de resumen siempre muestra el plan resultante.</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>Durante el entrenamiento, el anillo interior se llena en sentido horario con el progreso total y la línea de etapa descuenta compases (p. ej., etapa 2/8 · quedan 5); el anillo se vuelve naranja en el último compás de cada etapa.</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>Cada cambio de velocidad añade un compás de cuenta previa: el número grande parpadea al nuevo tempo (parpadeos = tiempos) y después la nueva velocidad empieza sin pausa.</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>El volumen y los sonidos de clic se pueden cambiar durante el entrenamiento y se aplican desde el siguiente compás; el tipo de compás, la subdivisión y el propio plan quedan bloqueados hasta que lo termines.</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>Cuando se acaba el tiempo de entrenamiento, por defecto no se detiene: aparece un aviso de fin (se cierra solo en 5 s) y el metrónomo mantiene el tempo final hasta que lo detengas; desactiva 'Seguir sonando al terminar' en ☰ para parar justo a tiempo.</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Temporizador de práctica</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>Cuenta mientras la app está abierta — no hay que pulsar nada. Tras 88,8 minutos sin actividad te pregunta si sigues ahí; si no respondes, se descuenta el tiempo inactivo y el temporizador queda en pausa hasta tu siguiente interacción.</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>Pulsa el indicador de tiempo de abajo a la izquierda para ver el resumen y abre Detalles para cambiar entre Año / Mes / Semana. Año muestra la media diaria de cada semana, Mes cada día, y Semana marca su día más largo con el tiempo exacto; nunca se incluyen fechas futuras. El historial de práctica se conserva tras "Restablecer valores predeterminados".</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Panel de opciones (☰ arriba a la derecha)</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>Sonidos de clic: elige un timbre para cada voz — tiempo fuerte, tiempos débiles, subdivisión (pitido agudo/medio/grave, caja china, tic). Al elegirlo se oye al instante, incluso mientras suena.</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>Destello de pulso: el brillo del dial se aviva al ritmo del pulso — en cada tiempo, con el tiempo fuerte más intenso, o activa "Destello solo en el tiempo fuerte" (desactivado por defecto). Síguelo con la vista en salas ruidosas.</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>Cuenta previa: un compás al tempo elegido antes de empezar o de cambiar de velocidad (activada por defecto).</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>"Restablecer valores predeterminados" restaura los ajustes del metrónomo y borra los preajustes. El historial de práctica y la selección del afinador se conservan; no está disponible durante una sesión activa de Entrenador de tempo.</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>Idioma: 12 idiomas; sigue el del sistema salvo que elijas otro.</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Extras de escritorio</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 mantiene la ventana por encima de todas las demás.</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>El botón de imagen en imagen reduce la app, en el mismo sitio, a un widget sin marco de 360 × 150 siempre visible. Tempo fijo tiene Iniciar / Detener; Entrenador de tempo tiene Iniciar / Pausar / Detener. Arrástralo desde cualquier punto para moverlo, usa la rueda del ratón para ±1 BPM en Tempo fijo y pulsa ⤢ para recuperar el tamaño y la posición originales de la ventana.</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Guardado automático de ajustes</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM, compás, subdivisión, sonidos, interruptores, volúmenes y ajustes de entrenamiento se guardan automáticamente y se restauran en el siguiente inicio.</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>Sitio oficial — nuevas versiones e instaladores para todas las plataformas:</translation>
    </message>
</context>
</TS>
