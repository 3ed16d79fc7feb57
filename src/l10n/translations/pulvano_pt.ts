<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>Andamento fixo</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>Treino de andamento</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>Encerrar o treino de andamento?</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>Trocar de aba vai encerrar o treino de andamento atual e zerar o progresso desta sessão. Deseja continuar?</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>Encerrar e trocar</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>Continuar o treino</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>Pausado · clique em Retomar para começar um novo compasso</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>Nenhuma saída de som encontrada: verifique o servidor de som ou a placa de som e reinicie o Pulvano.</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Espaço: iniciar/parar · Esc: parar · ↑↓: BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>Compasso e subdivisão</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>Fórmula de compasso</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>Redefinir para 4/4 · semínimas</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>Acentos por tempo</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>Reto</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>Leve</translation>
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
        <translation>Ao ativar, passa para colcheias — restaurada ao desativar</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>Swing ativado: subdivisão limitada a colcheias / semicolcheias</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>Semínimas</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>Colcheias</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>Tercinas</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>Semicolcheias</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>Quintinas</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>Sextinas</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>Septinas</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>Fusas</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>Tempo forte</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>Tempos fracos</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>Subdivisão</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>Subdivisão</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>Mudo</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>Geral</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>Volume por voz (arrastar até zero = mudo)</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>Sons de clique</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>Bipe agudo</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>Bipe médio</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>Bipe grave</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>Bloco de madeira</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>Tique</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>Opções</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>Flash no tempo</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>O brilho do LED pulsa com o tempo (por padrão em todos os tempos, mais forte no tempo forte)</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>Flash só no tempo forte</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>Desativado = flash em todos os tempos (mais forte no tempo forte)</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>Contagem inicial</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>Conta um compasso no andamento escolhido antes de iniciar, mudar de velocidade ou retomar</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>Manter o clique ao terminar</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>Quando o tempo acabar, só um aviso — mantém o andamento final até você parar</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>Opções bloqueadas durante o treino de andamento</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>Vazio</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>Salvar aqui as configurações atuais</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>Substituir pelas configurações atuais</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot. Must be exactly the toolkit's own word on its delete buttons (Qt's translation of "Delete"): de Löschen, es Borrar, fr Supprimer, it Elimina, ja 削除, ko 삭제, pt Excluir, ru Удалить, zh 删除, zh_Hant 刪除; Indonesian, which Qt does not translate: Hapus.</extracomment>
        <translation>Excluir</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>Meta</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>Progressão</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>Em degraus</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>Iniciar treino</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>Contagem inicial — começa após este compasso</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>Concluído · no andamento final</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>Meta de estudo alcançada!</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>O metrônomo continua no andamento final — pare quando quiser.</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>Tempo de estudo</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>Esta sessão</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>Sequência</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>Média diária</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>Dias de estudo</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>Total do ano</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>Conta enquanto o app está aberto; pausa sozinho após 88,8 minutos sem atividade.</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>Ainda estudando?</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>Você ainda está aí? Nenhuma atividade há 88,8 minutos — vou pausar o cronômetro de estudo.</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>Ainda estou aqui</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>Fantástico!</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>Incrível!</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>Pegando fogo!</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>Continuar</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>Violão/Guitarra</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>Baixo</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>Ukulele</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>Cordas</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>Afinação</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>Meio tom abaixo</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>Um tom abaixo</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>Diapasão (A4)</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>Clique em uma corda para ouvir a nota de referência — ela se repete a cada 3,5 segundos; clique de novo para parar.</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>Nenhuma afinação por software é perfeita — confie nos seus ouvidos.</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>Afinador</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>Ouvir</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>Toque uma corda</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>Nenhum microfone encontrado</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>O microfone não pôde ser aberto</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>O microfone parou de enviar som</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>Minijanela</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>Restaurar janela</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n hora inteira de estudo nesta sessão — continue assim!</numerusform>
            <numerusform>%n horas de estudo nesta sessão — imparável!</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Como estão os dedos? Já é %n hora inteira — agora é para valer!</numerusform>
            <numerusform>Como estão os dedos? Já são %n horas — agora é para valer!</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>As cordas já estão fumegando — %n hora na conta!</numerusform>
            <numerusform>As cordas já estão fumegando — %n horas na conta!</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Em algum lugar, uma banda acabou de ficar nervosa. %n hora inteira!</numerusform>
            <numerusform>Em algum lugar, uma banda acabou de ficar nervosa. %n horas!</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>A memória muscular subiu de nível sem alarde. %n hora sólida!</numerusform>
            <numerusform>A memória muscular subiu de nível sem alarde. %n horas sólidas!</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Profissionais são só pessoas que fizeram de %n hora um hábito.</numerusform>
            <numerusform>Profissionais são só pessoas que fizeram de %n horas um hábito.</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>+%1 BPM por etapa, %2 etapas, cerca de %3 no total. Cada mudança de velocidade é precedida de um compasso de contagem inicial no novo andamento (não incluído na duração).</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>Etapa %1/%2 · faltam %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>+%1 BPM por etapa</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1 cordas</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Guia de uso</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>O que cada controle faz.</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Atalhos de teclado</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Espaço = iniciar / parar em Andamento fixo, ou iniciar / pausar em Treino de andamento; Esc = parar e encerrar a sessão atual.</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1 (apenas na página Andamento fixo).</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>Na minijanela, Espaço inicia e interrompe o Andamento fixo, e inicia e pausa o Treino de andamento; Esc interrompe, e a roda do mouse ajusta o Andamento fixo em ±1 BPM.</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>Em diálogos e páginas auxiliares, Esc cancela e fecha sem salvar. Onde houver OK ou Confirmar, Enter confirma e salva.</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Roda de BPM</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>A roda funciona </translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>arrastando para cima e para baixo</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> — </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>sem girar</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>. Empurre para cima para acelerar e puxe para baixo para desacelerar (as setinhas no mostrador indicam a direção).</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>Arrastar mais devagar dá mais precisão (cerca de 7 px = 1 BPM); o anel de marcas gira junto, como uma roda de verdade.</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>Passe o cursor por cima e gire a roda do mouse para um ajuste fino de ±1.</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>Os botões − / ＋ ajustam de 1 em 1; faixa de 20–400 BPM.</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP tempo</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>"TAP Tempo": bata algumas vezes no ritmo e o BPM é calculado para você.</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>Andamento fixo usa Iniciar / Parar e não tem pausa. Treino de andamento usa Iniciar / Pausar, com o botão menor à direita como Parar. Com a Contagem inicial ativada, Retomar toca primeiro um compasso de preparação.</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>Deslize na horizontal ou clique em uma aba para trocar. O Andamento fixo é interrompido e a troca é imediata. Durante uma sessão ativa de Treino de andamento, o som pausa e é pedida uma confirmação: Encerrar e trocar zera a sessão; Continuar o treino volta com um compasso de contagem inicial. A barra inferior fica fixa, e seu único botão Predefinições acompanha a aba selecionada.</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Anel de tempos</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>O anel segmentado em volta do mostrador = os tempos do compasso atual, que acendem um a um conforme soam.</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>O segmento do tempo forte (tempo 1) fica levemente aceso mesmo em repouso e pisca num branco mais intenso quando soa — é ali que o compasso começa.</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>O anel inteiro laranja = contagem inicial, ou aviso de último compasso durante o treino de andamento.</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>Durante a reprodução, o brilho fica cerca de duas vezes mais forte e respira suavemente; cada tempo o faz pulsar, o tempo forte com mais intensidade.</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Barra rápida inferior</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>Volume 🔊: um controle geral e um por voz — tempo forte, tempos fracos, subdivisão. Arraste uma voz até zero para silenciá-la; por exemplo, silencie os tempos fracos para treinar o pulso interno (conte mentalmente, mantenha as mãos firmes).</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>Compasso: um único botão reúne fórmula de compasso, subdivisão, swing e acentos por tempo — o botão mostra o compasso atual (em ciano com o swing ativado). De cima para baixo, o painel tem o interruptor de swing, os pontos de acento de cada tempo e a roda dupla (esquerda = 15 compassos de 2/4 a 12/8, direita = 8 figuras rítmicas).</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>Predefinições: o único botão acompanha a aba selecionada e abre 5 espaços independentes para Andamento fixo ou Treino de andamento — salve, substitua ou exclua a configuração atual.</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>Durante o treino, tudo o que não pode ser alterado no meio do plano mostra um pequeno cadeado; volume e sons continuam ajustáveis.</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Groove</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>O swing fica no topo do painel Compasso: ative-o e ajuste entre 50–75% — 66,7% é o shuffle clássico. Ele precisa de uma subdivisão ×2 / ×4; ativá-lo com outra muda automaticamente para colcheias (restaurada ao desativar), e enquanto estiver ativo a subdivisão fica limitada a colcheias/semicolcheias. Os tempos principais nunca saem do lugar.</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>Os acentos por tempo também ficam no painel Compasso: clique no ponto de um tempo para alternar entre acento / secundário / normal / mudo (um tempo mudo mostra um X). Eles aparecem também no anel de tempos e são salvos nas predefinições; as alterações valem na hora, mesmo durante a reprodução.</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>Afinador</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>Abra o Afinador em tela cheia pelo botão no canto inferior direito. Escolha o instrumento (violão/guitarra, baixo ou ukulele), o número de cordas e a afinação, e clique em uma corda; ela se repete a cada 3,5 segundos.</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>Abrir o Afinador interrompe o Andamento fixo ou pausa um Treino de andamento ativo. X mantém as escolhas do afinador; Esc restaura as escolhas de antes da abertura. Fechar interrompe a nota de referência, e o metrônomo precisa ser reiniciado manualmente. O diapasão (A4) pode ser ajustado entre 432–446 Hz. O microfone não é usado.</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Aba Treino de andamento</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>Defina a duração e clique no botão da faixa (ex.: "60 – 80") para escolher o BPM inicial e a meta em duas rodas lado a lado; o andamento sobe do lento ao rápido em etapas, automaticamente.</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>Progressão: na direção de "Suave", cada etapa acrescenta menos (até +1 BPM) ao longo de mais etapas; na direção de "Em degraus", os saltos ficam maiores. A linha de resumo sempre mostra o plano resultante.</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>Durante o treino, o anel interno se preenche no sentido horário com o progresso total, e a linha da etapa faz a contagem regressiva dos compassos (ex.: etapa 2/8 · faltam 5); o anel fica laranja no último compasso de cada etapa.</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>Cada mudança de velocidade insere um compasso de contagem inicial: o número grande pisca no novo andamento (piscadas = tempos), e a nova velocidade começa sem pausa.</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>Volume e sons de clique podem ser alterados durante o treino e valem a partir do próximo compasso; a fórmula de compasso, a subdivisão e o próprio plano ficam bloqueados até você encerrá-lo.</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>Quando o tempo de treino acaba, por padrão ele não para: aparece um aviso de conclusão (que se fecha sozinho em 5 s) e o metrônomo mantém o andamento final até você pará-lo; desative 'Manter o clique ao terminar' em ☰ para parar na hora certa.</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Cronômetro de estudo</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>Conta enquanto o app está aberto — não é preciso apertar nada. Após 88,8 minutos sem atividade, ele pergunta se você ainda está aí; sem resposta, o tempo ocioso é descontado e o cronômetro fica pausado até a sua próxima interação.</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>Clique no indicador de tempo no canto inferior esquerdo para ver o resumo e abra Detalhes para alternar entre Ano / Mês / Semana. Ano mostra a média diária de cada semana, Mês mostra cada dia, e Semana destaca o dia mais longo com o tempo exato; datas futuras nunca são incluídas. O histórico de estudo sobrevive a "Restaurar padrões".</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Painel de opções (☰ no canto superior direito)</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>Sons de clique: escolha um timbre para cada voz — tempo forte, tempos fracos, subdivisão (bipe agudo/médio/grave, bloco de madeira, tique). A escolha toca na hora, mesmo durante a reprodução.</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>Flash no tempo: o brilho do mostrador pulsa no ritmo — em todos os tempos, com o tempo forte mais intenso, ou ative "Flash só no tempo forte" (desativado por padrão). Acompanhe com os olhos em ambientes barulhentos.</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>Contagem inicial: um compasso no andamento escolhido antes de iniciar ou mudar de velocidade (ativada por padrão).</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>"Restaurar padrões" redefine as configurações do metrônomo e apaga as predefinições. O histórico de estudo e as escolhas do afinador são mantidos; a opção fica desativada durante uma sessão ativa de Treino de andamento.</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>Idioma: 12 idiomas; segue o do sistema, a menos que você escolha um.</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Extras para computador</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 mantém a janela acima de todas as outras.</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>O botão picture-in-picture reduz o app, no mesmo lugar, a um widget sem moldura de 360 × 150, sempre visível. Andamento fixo tem Iniciar / Parar; Treino de andamento tem Iniciar / Pausar / Parar. Arraste de qualquer ponto para movê-lo, use a roda do mouse para ±1 BPM no Andamento fixo e clique em ⤢ para restaurar o tamanho e a posição originais da janela.</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Salvamento automático das configurações</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM, compasso, subdivisão, sons, opções, volumes e configurações de treino são salvos automaticamente e restaurados na próxima abertura.</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>Site oficial — novas versões e instaladores para todas as plataformas:</translation>
    </message>
</context>
</TS>
