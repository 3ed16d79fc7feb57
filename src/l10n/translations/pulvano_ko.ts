<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>고정 템포</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>템포 트레이닝</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>템포 트레이닝을 종료할까요?</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>탭을 전환하면 진행 중인 템포 트레이닝이 종료되고 이번 세션의 진행 상황이 초기화됩니다. 계속할까요?</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>종료하고 전환</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>트레이닝 계속하기</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>일시정지됨 · 재개하면 새 마디부터 시작합니다</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>소리 출력 장치를 찾을 수 없습니다. 사운드 서버나 사운드 카드를 확인한 뒤 Pulvano를 다시 시작하세요.</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Space: 재생/정지 · Esc: 정지 · ↑↓: BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>박자 및 서브디비전</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>박자</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>4/4 · 4분음표로 초기화</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>박 악센트</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>모두 초기화</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>스윙</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>스트레이트</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>약하게</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>강하게</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>셔플</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>켜면 8분음표로 전환 — 끄면 원래대로</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>스윙 켜짐: 서브디비전은 8분 / 16분음표만 가능</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>4분음표</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>8분음표</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>셋잇단음표</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>16분음표</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>다섯잇단음표</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>여섯잇단음표</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>일곱잇단음표</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>32분음표</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>강박</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>약박</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>서브디비전</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>서브디비전</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>음소거</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>클릭별 볼륨 (0으로 내리면 음소거)</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>클릭 사운드</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>높은 비프</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>중간 비프</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>낮은 비프</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>우드블록</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>틱</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>옵션</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>비트 플래시</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>LED 불빛이 박에 맞춰 번쩍입니다 (기본값은 매 박, 강박이 가장 강하게)</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>강박에만 플래시</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>끔 = 매 박마다 번쩍임 (강박이 가장 강하게)</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>카운트인</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>시작, 템포 변경, 재개 전에 목표 템포로 한 마디를 카운트합니다</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>종료 후에도 클릭 계속</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>시간이 되면 알림만 표시 — 정지할 때까지 최종 템포를 유지합니다</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>기본값으로 초기화</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>템포 트레이닝 중에는 옵션을 변경할 수 없습니다</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>비어 있음</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>현재 설정을 여기에 저장</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>현재 설정으로 덮어쓰기</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot: the standard tooltip of a delete button in your language, as the desktop's own delete buttons show it.</extracomment>
        <translation>삭제</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>시간</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>변화 방식</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>부드럽게</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>계단식</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>트레이닝 시작</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>카운트인 — 이 마디가 끝나면 시작합니다</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>완료 · 최종 템포 유지 중</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>연습 목표 달성!</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>메트로놈이 최종 템포로 계속 울립니다 — 원할 때 언제든 멈추세요.</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>연습 시간</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>이번 세션</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>연속 기록</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>일 평균</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>연습한 날</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>연간 합계</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>연간</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>월간</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>주간</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>앱이 열려 있는 동안 기록되며, 88.8분 동안 활동이 없으면 자동으로 일시정지합니다.</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>아직 연습 중이세요?</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>아직 계신가요? 88.8분 동안 활동이 없었어요 — 곧 연습 타이머를 일시정지합니다.</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>아직 있어요</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>멋져요!</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>대단해요!</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>불타오르네요!</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>계속하기</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>기타</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>베이스</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>우쿨렐레</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>현 수</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>튜닝</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>스탠다드</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>반음 다운</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>온음 다운</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>기준 피치 (A4)</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>줄을 탭하면 기준음이 울립니다 — 3.5초마다 반복되며, 다시 탭하면 멈춥니다.</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>소프트웨어 튜닝은 완벽할 수 없어요 — 마지막은 귀를 믿으세요.</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>튜너</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>듣기</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>줄을 튕겨 보세요</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>마이크를 찾을 수 없습니다</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>마이크를 열 수 없습니다</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>마이크에서 소리가 더 이상 들어오지 않습니다</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>항상 위에 표시</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>미니 창</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>창 복원</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>이번 세션에서 %n시간 연습 — 이 기세 그대로!</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>손가락은 괜찮아요? 벌써 %n시간째 — 제대로 하시네요!</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>줄에서 연기가 나요 — %n시간 돌파!</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>어딘가의 밴드가 긴장하기 시작했어요. %n시간!</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>근육 기억이 조용히 레벨업했어요. 알찬 %n시간!</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>프로란 %n시간을 습관으로 만든 사람일 뿐이에요.</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>단계당 +%1 BPM, 총 %2단계, 전체 약 %3. 템포가 바뀔 때마다 새 템포로 한 마디 카운트인이 먼저 나옵니다 (시간에는 포함되지 않음).</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>%1/%2단계 · %3 남음</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>단계당 +%1 BPM</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1현</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1분</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>사용자 가이드</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>모든 컨트롤의 기능을 설명합니다.</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>키보드 단축키</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Space = 고정 템포에서는 재생 / 정지, 템포 트레이닝에서는 재생 / 일시정지. Esc = 정지하고 현재 세션 종료.</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1 (고정 템포 화면에서만).</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>미니 창에서 Space는 고정 템포에서 재생 / 정지, 템포 트레이닝에서 재생 / 일시정지입니다. Esc는 정지하며, 마우스 휠로 고정 템포를 ±1 BPM씩 조절합니다.</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>대화 상자와 보조 화면에서 Esc는 저장하지 않고 취소한 뒤 닫습니다. 확인 버튼이 있는 곳에서는 Enter로 확정하고 저장합니다.</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>BPM 휠</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>휠은 </translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>위아래 드래그</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>로 조작합니다 — </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>돌리는 방식이 아닙니다</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>. 위로 밀면 빨라지고 아래로 당기면 느려집니다 (다이얼의 작은 화살표가 방향을 알려 줍니다).</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>천천히 드래그할수록 더 정밀합니다 (약 7 px = 1 BPM). 눈금 링이 실제 휠처럼 함께 돌아갑니다.</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>마우스를 올리고 휠을 굴리면 ±1씩 미세 조정됩니다.</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>− / ＋ 버튼은 1씩 조절하며, 범위는 20–400 BPM입니다.</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP 템포</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>"TAP Tempo": 박자에 맞춰 몇 번 탭하면 BPM을 계산해 줍니다.</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>고정 템포는 재생 / 정지만 있고 일시정지는 없습니다. 템포 트레이닝은 재생 / 일시정지를 쓰며, 오른쪽의 작은 버튼이 정지입니다. 카운트인이 켜져 있으면 재개할 때 먼저 준비 마디 하나를 연주합니다.</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>가로로 스와이프하거나 탭을 눌러 전환합니다. 고정 템포는 정지하고 바로 전환됩니다. 템포 트레이닝 진행 중에는 소리가 일시정지되고 확인을 요청합니다: '종료하고 전환'은 세션을 초기화하고, '트레이닝 계속하기'는 한 마디 카운트인과 함께 돌아갑니다. 하단 바는 그대로 고정되며, 하나뿐인 프리셋 버튼은 선택한 탭을 따라갑니다.</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>비트 링</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>다이얼을 둘러싼 분할 링 = 현재 마디의 박이며, 연주되는 순서대로 하나씩 켜집니다.</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>강박 세그먼트(1박)는 대기 중에도 은은하게 켜져 있고, 울리는 순간 더 밝은 흰색으로 번쩍입니다 — 마디가 시작되는 지점입니다.</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>링 전체가 주황색 = 카운트인, 또는 템포 트레이닝 중 마지막 마디 경고.</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>재생 중에는 불빛이 약 두 배 밝아지고 숨 쉬듯 부드럽게 일렁입니다. 매 박마다 밝아지며, 강박에서 가장 강합니다.</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>하단 퀵 바</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>볼륨 🔊: 마스터 슬라이더와 클릭별 슬라이더 — 강박, 약박, 서브디비전. 0으로 내리면 음소거됩니다. 예를 들어 약박을 음소거하고 박 빼기 연습을 해 보세요 (머릿속으로 세면서 손은 흔들림 없이).</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>박자: 버튼 하나에 박자, 서브디비전, 스윙, 박별 악센트가 모여 있습니다 — 버튼에는 현재 박자가 표시됩니다 (스윙이 켜지면 청록색). 패널은 위에서부터 스윙 스위치, 박별 악센트 점, 이중 휠 (왼쪽 = 2/4부터 12/8까지 15가지 박자, 오른쪽 = 8가지 음가)로 구성됩니다.</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>프리셋: 하나뿐인 버튼이 선택한 탭을 따라가며, 고정 템포 또는 템포 트레이닝용 독립된 슬롯 5개를 엽니다 — 현재 설정을 저장, 덮어쓰기, 삭제할 수 있습니다.</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>트레이닝 중에는 도중에 바꿀 수 없는 항목에 작은 자물쇠가 표시됩니다. 볼륨과 사운드는 계속 조절할 수 있습니다.</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>그루브</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>스윙은 박자 패널 맨 위에 있습니다: 켜고 50–75% 사이로 조절하세요 — 66.7%가 클래식한 셔플입니다. ×2 / ×4 서브디비전이 필요하며, 다른 설정에서 켜면 자동으로 8분음표로 바뀌고 (끄면 원래대로), 켜져 있는 동안 서브디비전은 8분/16분음표로 제한됩니다. 정박은 항상 그리드에 그대로 맞춰집니다.</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>박 악센트도 박자 패널에 있습니다: 박 점을 탭할 때마다 악센트 / 보조 악센트 / 보통 / 음소거 순으로 바뀝니다 (음소거된 박은 X로 표시). 비트 링에도 그대로 나타나고 프리셋에도 함께 저장되며, 재생 중에도 변경 사항이 바로 적용됩니다.</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>튜너</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>오른쪽 아래 버튼으로 전체 화면 튜너를 엽니다. 악기(기타 / 베이스 / 우쿨렐레), 현 수, 튜닝을 고른 뒤 줄을 탭하세요. 소리는 3.5초마다 반복됩니다.</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>튜너를 열면 고정 템포는 정지하고, 진행 중인 템포 트레이닝은 일시정지합니다. X는 튜너 선택을 유지하고, Esc는 열기 전의 선택으로 되돌립니다. 닫으면 기준음이 멈추며, 메트로놈은 직접 다시 시작해야 합니다. A4 기준 피치는 432–446 Hz에서 고를 수 있습니다. 마이크는 사용하지 않습니다.</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>템포 트레이닝 탭</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>시간을 정한 다음 범위 버튼(예: "60 – 80")을 탭해 나란히 놓인 두 휠에서 시작과 목표 BPM을 고르세요. 템포가 느린 속도에서 빠른 속도로 단계별로 자동으로 올라갑니다.</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>변화 방식: '부드럽게' 쪽으로 갈수록 단계마다 올라가는 폭이 작아지고 (최소 +1 BPM) 단계 수가 늘어납니다. '계단식' 쪽으로 갈수록 폭이 커집니다. 요약 줄에 항상 결과 플랜이 표시됩니다.</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>트레이닝 중에는 안쪽 링이 전체 진행도에 따라 시계 방향으로 채워지고, 단계 표시줄은 남은 마디를 카운트다운합니다 (예: 2/8단계 · 5마디 남음). 각 단계의 마지막 마디에서는 링이 주황색으로 바뀝니다.</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>템포가 바뀔 때마다 한 마디 카운트인이 들어갑니다: 큰 숫자가 새 템포로 깜박이고 (깜박임 = 박), 이어서 새 템포가 쉼 없이 시작됩니다.</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>볼륨과 클릭 사운드는 트레이닝 중에도 바꿀 수 있으며 다음 마디부터 적용됩니다. 박자, 서브디비전, 플랜 자체는 트레이닝을 끝낼 때까지 잠깁니다.</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>트레이닝 시간이 끝나도 기본적으로 멈추지 않습니다: 완료 알림이 뜨고 (5초 후 자동으로 닫힘), 정지할 때까지 메트로놈이 최종 템포를 유지합니다. 시간에 딱 맞춰 멈추려면 ☰에서 '종료 후에도 클릭 계속'을 끄세요.</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>연습 타이머</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>앱이 열려 있는 동안 기록됩니다 — 따로 누를 것이 없습니다. 88.8분 동안 활동이 없으면 아직 있는지 묻고, 응답이 없으면 그동안의 유휴 시간을 빼고 다음 조작 때까지 타이머를 일시정지합니다.</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>왼쪽 아래 시간 칩을 탭하면 요약이 나오고, '자세히'를 열면 연간 / 월간 / 주간으로 전환할 수 있습니다. 연간은 주별 일 평균을, 월간은 날짜별 시간을 그래프로 보여 주고, 주간은 가장 오래 연습한 날에 정확한 시간을 표시합니다. 미래 날짜는 포함되지 않습니다. 연습 기록은 '기본값으로 초기화' 후에도 유지됩니다.</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>옵션 메뉴 (오른쪽 위 ☰)</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>클릭 사운드: 클릭마다 음색을 고릅니다 — 강박, 약박, 서브디비전 (높은/중간/낮은 비프, 우드블록, 틱). 선택하면 재생 중에도 바로 미리 들어 볼 수 있습니다.</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>비트 플래시: 다이얼 불빛이 박에 맞춰 번쩍입니다 — 매 박마다 (강박이 가장 강하게), 또는 '강박에만 플래시'를 켤 수 있습니다 (기본값은 꺼짐). 시끄러운 곳에서는 눈으로 박을 따라가세요.</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>카운트인: 시작하거나 템포가 바뀌기 전에 목표 템포로 한 마디를 셉니다 (기본값은 켜짐).</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>'기본값으로 초기화'는 메트로놈 설정을 되돌리고 프리셋을 지웁니다. 연습 기록과 튜너 선택은 유지되며, 템포 트레이닝 진행 중에는 사용할 수 없습니다.</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>언어: 12개 언어를 지원하며, 직접 고르지 않으면 시스템 언어를 따릅니다.</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>데스크톱 부가 기능</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 버튼은 창을 항상 맨 위에 표시합니다.</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>PIP 버튼을 누르면 앱이 그 자리에서 테두리 없는 360 × 150 크기의 위젯으로 줄어들어 항상 위에 표시됩니다. 고정 템포에는 재생 / 정지, 템포 트레이닝에는 재생 / 일시정지 / 정지가 있습니다. 아무 곳이나 드래그해 옮기고, 마우스 휠로 고정 템포를 ±1 BPM씩 조절하며, ⤢를 누르면 원래 창 크기와 위치로 돌아갑니다.</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>설정 자동 저장</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM, 박자, 서브디비전, 사운드, 스위치, 볼륨, 트레이닝 설정이 모두 자동으로 저장되고 다음 실행 때 복원됩니다.</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>정보</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>공식 사이트 — 최신 버전과 모든 플랫폼용 설치 파일:</translation>
    </message>
</context>
</TS>
