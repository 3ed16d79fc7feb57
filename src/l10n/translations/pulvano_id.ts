<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="tabMetronome">
        <source>Fixed Tempo</source>
        <extracomment>Name of the first tab.</extracomment>
        <translation>Tempo tetap</translation>
    </message>
    <message id="tabPractice">
        <source>Tempo Trainer</source>
        <extracomment>Name of the second tab.</extracomment>
        <translation>Latihan tempo</translation>
    </message>
    <message id="tabSwitchStopTitle">
        <source>End tempo training?</source>
        <translation>Akhiri latihan tempo?</translation>
    </message>
    <message id="tabSwitchStopBody">
        <source>Switching tabs will end the current tempo training and reset this session's progress. Do you want to continue?</source>
        <translation>Berpindah tab akan mengakhiri latihan tempo yang sedang berjalan dan mengatur ulang progres sesi ini. Lanjutkan?</translation>
    </message>
    <message id="tabSwitchConfirm">
        <source>End and switch</source>
        <translation>Akhiri dan pindah</translation>
    </message>
    <message id="tabSwitchStay">
        <source>Stay in training</source>
        <translation>Tetap berlatih</translation>
    </message>
    <message id="stopPlayback">
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message id="pausePlayback">
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message id="resumePlayback">
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="pausedStatus">
        <source>Paused · press resume to start a new measure</source>
        <translation>Dijeda · tekan Lanjutkan untuk memulai birama baru</translation>
    </message>
    <message id="noSoundOutputNotice">
        <source>No sound output found: check the sound server or sound card, then restart Pulvano.</source>
        <extracomment>One line over both tabs when no sound output could be opened: the metronome and the trainer keep time silently.</extracomment>
        <translation>Keluaran suara tidak ditemukan: periksa server suara atau kartu suara, lalu mulai ulang Pulvano.</translation>
    </message>
    <message id="keyboardHint">
        <source>Space: play/stop · Esc: stop · ↑↓: BPM</source>
        <extracomment>Keep the key names Space and Esc as printed on keyboards in your language; keep the arrows.</extracomment>
        <translation>Spasi: putar/berhenti · Esc: berhenti · ↑↓: BPM</translation>
    </message>
    <message id="meterButtonLabel">
        <source>Meter &amp; subdivision</source>
        <translation>Birama &amp; subdivisi</translation>
    </message>
    <message id="timeSignatureLabel">
        <source>Time signature</source>
        <translation>Tanda birama</translation>
    </message>
    <message id="meterResetDefault">
        <source>Reset to 4/4 · quarter notes</source>
        <translation>Kembalikan ke 4/4 · not seperempat</translation>
    </message>
    <message id="grooveAccentsTitle">
        <source>Beat accents</source>
        <translation>Aksen ketukan</translation>
    </message>
    <message id="grooveResetAll">
        <source>Reset all</source>
        <translation>Atur ulang semua</translation>
    </message>
    <message id="grooveSwingTitle">
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message id="grooveSwingStraight">
        <source>Straight</source>
        <translation>Lurus</translation>
    </message>
    <message id="grooveSwingLight">
        <source>Light</source>
        <translation>Ringan</translation>
    </message>
    <message id="grooveSwingHard">
        <source>Hard</source>
        <translation>Kuat</translation>
    </message>
    <message id="grooveSwingShuffle">
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message id="swingAutoEighthHint">
        <source>Turns on at eighth notes — restored when off</source>
        <translation>Beralih ke not seperdelapan — dipulihkan saat dimatikan</translation>
    </message>
    <message id="swingLockHint">
        <source>Swing is on: subdivision limited to eighths / sixteenths</source>
        <translation>Swing aktif: subdivisi hanya seperdelapan / seperenam belas</translation>
    </message>
    <message id="subQuarter">
        <source>Quarter notes</source>
        <translation>Not seperempat</translation>
    </message>
    <message id="subEighth">
        <source>Eighth notes</source>
        <translation>Not seperdelapan</translation>
    </message>
    <message id="subTriplet">
        <source>Triplets</source>
        <translation>Triol</translation>
    </message>
    <message id="subSixteenth">
        <source>Sixteenth notes</source>
        <translation>Not seperenam belas</translation>
    </message>
    <message id="subQuintuplet">
        <source>Quintuplets</source>
        <translation>Kuintol</translation>
    </message>
    <message id="subSextuplet">
        <source>Sextuplets</source>
        <translation>Sekstol</translation>
    </message>
    <message id="subSeptuplet">
        <source>Septuplets</source>
        <translation>Septol</translation>
    </message>
    <message id="subThirtySecond">
        <source>Thirty-second notes</source>
        <translation>Not sepertiga puluh dua</translation>
    </message>
    <message id="accentBeat">
        <source>Downbeat</source>
        <translation>Ketukan berat</translation>
    </message>
    <message id="normalBeat">
        <source>Weak beats</source>
        <translation>Ketukan ringan</translation>
    </message>
    <message id="subdivisionVoice">
        <source>Subdivision</source>
        <extracomment>The click voice that plays the subdivisions between beats; also the heading of the subdivision wheel.</extracomment>
        <translation>Subdivisi</translation>
    </message>
    <message id="meterSubdivisionTitle">
        <source>Subdivision</source>
        <extracomment>Heading over the subdivision wheel of the meter picker. Must be exactly the same text as subdivisionVoice.</extracomment>
        <translation>Subdivisi</translation>
    </message>
    <message id="mutedLabel">
        <source>Muted</source>
        <translation>Dibisukan</translation>
    </message>
    <message id="volumeTitle">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="masterVolume">
        <source>Master</source>
        <translation>Utama</translation>
    </message>
    <message id="volumeTierHint">
        <source>Per-voice volume (drag to zero = mute)</source>
        <translation>Volume per suara (geser ke nol = bisu)</translation>
    </message>
    <message id="soundSectionTitle">
        <source>Click sounds</source>
        <translation>Suara klik</translation>
    </message>
    <message id="timbreBeepHigh">
        <source>High beep</source>
        <translation>Bip tinggi</translation>
    </message>
    <message id="timbreBeepMid">
        <source>Mid beep</source>
        <translation>Bip sedang</translation>
    </message>
    <message id="timbreBeepLow">
        <source>Low beep</source>
        <translation>Bip rendah</translation>
    </message>
    <message id="timbreWood">
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message id="timbreTick">
        <source>Tick</source>
        <translation>Tik</translation>
    </message>
    <message id="tooltipOptions">
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message id="optionsTitle">
        <source>Options</source>
        <extracomment>Heading of the options drawer. Must be exactly the same text as tooltipOptions.</extracomment>
        <translation>Opsi</translation>
    </message>
    <message id="flashTitle">
        <source>Beat flash</source>
        <translation>Kilatan ketukan</translation>
    </message>
    <message id="flashSubtitle">
        <source>The LED glow surges with the beat (every beat by default, downbeat strongest)</source>
        <translation>Cahaya LED berdenyut mengikuti ketukan (setiap ketukan secara default, ketukan berat paling terang)</translation>
    </message>
    <message id="flashAccentOnlyTitle">
        <source>Flash on downbeat only</source>
        <translation>Kilat hanya di ketukan berat</translation>
    </message>
    <message id="flashAccentOnlySubtitle">
        <source>Off = every beat surges (downbeat strongest)</source>
        <translation>Mati = setiap ketukan berdenyut (ketukan berat paling terang)</translation>
    </message>
    <message id="countInTitle">
        <source>Count-in</source>
        <translation>Hitungan awal</translation>
    </message>
    <message id="countInSubtitle">
        <source>Count one measure at the target tempo before starting, changing speed, or resuming</source>
        <translation>Hitung satu birama pada tempo target sebelum mulai, berganti kecepatan, atau melanjutkan</translation>
    </message>
    <message id="practiceEndSustainTitle">
        <source>Keep clicking after finish</source>
        <translation>Klik terus setelah selesai</translation>
    </message>
    <message id="practiceEndSustainSubtitle">
        <source>When time is up, just a heads-up — stays at the final tempo until you stop it</source>
        <translation>Saat waktu habis, hanya pemberitahuan — tempo akhir terus berbunyi sampai Anda menghentikannya</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="languageSystem">
        <source>Follow system</source>
        <translation>Ikuti sistem</translation>
    </message>
    <message id="resetDefaults">
        <source>Reset to defaults</source>
        <translation>Kembalikan ke default</translation>
    </message>
    <message id="optionsLockedInPractice">
        <source>Options are locked during tempo training</source>
        <translation>Opsi dikunci selama latihan tempo</translation>
    </message>
    <message id="presetsTitle">
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message id="presetEmpty">
        <source>Empty</source>
        <extracomment>Label of a preset slot that holds nothing.</extracomment>
        <translation>Kosong</translation>
    </message>
    <message id="presetSaveHere">
        <source>Save current settings here</source>
        <translation>Simpan pengaturan saat ini di sini</translation>
    </message>
    <message id="presetOverwrite">
        <source>Overwrite with current settings</source>
        <translation>Timpa dengan pengaturan saat ini</translation>
    </message>
    <message id="presetDeleteTooltip">
        <source>Delete</source>
        <extracomment>Tooltip of the delete button of a preset slot. Must be exactly the toolkit's own word on its delete buttons (Qt's translation of "Delete"): de Löschen, es Borrar, fr Supprimer, it Elimina, ja 削除, ko 삭제, pt Excluir, ru Удалить, zh 删除, zh_Hant 刪除; Indonesian, which Qt does not translate: Hapus.</extracomment>
        <translation>Hapus</translation>
    </message>
    <message id="durationLabel">
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message id="practiceStartLabel">
        <source>Start</source>
        <translation>Awal</translation>
    </message>
    <message id="practiceEndLabel">
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message id="smoothnessLabel">
        <source>Smoothness</source>
        <translation>Kehalusan</translation>
    </message>
    <message id="smoothnessSmooth">
        <source>Smooth</source>
        <translation>Halus</translation>
    </message>
    <message id="smoothnessMedium">
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message id="smoothnessStepped">
        <source>Stepped</source>
        <translation>Berundak</translation>
    </message>
    <message id="startPractice">
        <source>Start training</source>
        <translation>Mulai latihan</translation>
    </message>
    <message id="practiceCountInBanner">
        <source>Count-in — starts after this measure</source>
        <translation>Hitungan awal — mulai setelah birama ini</translation>
    </message>
    <message id="practiceSustainStatus">
        <source>Done · holding final tempo</source>
        <translation>Selesai · menahan tempo akhir</translation>
    </message>
    <message id="practiceDoneTitle">
        <source>Practice goal reached!</source>
        <translation>Target latihan tercapai!</translation>
    </message>
    <message id="practiceDoneSustainBody">
        <source>The metronome keeps going at the final tempo — stop it whenever you like.</source>
        <translation>Metronom terus berjalan di tempo akhir — hentikan kapan saja Anda mau.</translation>
    </message>
    <message id="statsTitle">
        <source>Practice time</source>
        <translation>Waktu latihan</translation>
    </message>
    <message id="statsToday">
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message id="statsWeek">
        <source>This week</source>
        <translation>Minggu ini</translation>
    </message>
    <message id="statsMonth">
        <source>This month</source>
        <translation>Bulan ini</translation>
    </message>
    <message id="statsSession">
        <source>This session</source>
        <translation>Sesi ini</translation>
    </message>
    <message id="statsStreakLabel">
        <source>Streak</source>
        <translation>Beruntun</translation>
    </message>
    <message id="statsDailyAvg">
        <source>Daily average</source>
        <translation>Rata-rata harian</translation>
    </message>
    <message id="statsActiveDays">
        <source>Days practiced</source>
        <translation>Hari berlatih</translation>
    </message>
    <message id="statsYearTotal">
        <source>Year total</source>
        <translation>Total setahun</translation>
    </message>
    <message id="statsDetail">
        <source>Details</source>
        <translation>Detail</translation>
    </message>
    <message id="statsPeriodYear">
        <source>Year</source>
        <translation>Tahun</translation>
    </message>
    <message id="statsPeriodMonth">
        <source>Month</source>
        <translation>Bulan</translation>
    </message>
    <message id="statsPeriodWeek">
        <source>Week</source>
        <translation>Minggu</translation>
    </message>
    <message id="statsHint">
        <source>Counts while the app is open; pauses by itself after 88.8 minutes with no activity.</source>
        <translation>Menghitung selama aplikasi terbuka; otomatis dijeda setelah 88,8 menit tanpa aktivitas.</translation>
    </message>
    <message id="idleTitle">
        <source>Still practicing?</source>
        <translation>Masih berlatih?</translation>
    </message>
    <message id="idleBody">
        <source>Are you still there? No activity for 88.8 minutes — I'm about to pause the practice timer.</source>
        <translation>Masih di sana? Tidak ada aktivitas selama 88,8 menit — timer latihan akan segera saya jeda.</translation>
    </message>
    <message id="idleStay">
        <source>I'm still here</source>
        <translation>Saya masih di sini</translation>
    </message>
    <message id="congratsTitle">
        <source>Awesome!</source>
        <translation>Mantap!</translation>
    </message>
    <message id="congratsTitle2">
        <source>Incredible!</source>
        <translation>Luar biasa!</translation>
    </message>
    <message id="congratsTitle3">
        <source>On fire!</source>
        <translation>Membara!</translation>
    </message>
    <message id="congratsButton">
        <source>Keep going</source>
        <translation>Terus berlatih</translation>
    </message>
    <message id="instGuitar">
        <source>Guitar</source>
        <translation>Gitar</translation>
    </message>
    <message id="instBass">
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message id="instUkulele">
        <source>Ukulele</source>
        <translation>Ukulele</translation>
    </message>
    <message id="tunerStringCount">
        <source>Strings</source>
        <translation>Senar</translation>
    </message>
    <message id="tunerTuningType">
        <source>Tuning</source>
        <translation>Setelan</translation>
    </message>
    <message id="tuningStandard">
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message id="tuningHalfStepDown">
        <source>Half step down</source>
        <translation>Turun setengah nada</translation>
    </message>
    <message id="tuningWholeStepDown">
        <source>Whole step down</source>
        <translation>Turun satu nada</translation>
    </message>
    <message id="tunerRefPitch">
        <source>Pitch (A4)</source>
        <translation>Nada acuan (A4)</translation>
    </message>
    <message id="tunerHint">
        <source>Tap a string to hear its reference tone — it repeats every 3.5 seconds; tap again to stop.</source>
        <translation>Klik senar untuk mendengar nada acuannya — berulang setiap 3,5 detik; klik lagi untuk berhenti.</translation>
    </message>
    <message id="tunerDisclaimer">
        <source>Software tuning is never dead-on — trust your ears.</source>
        <translation>Tuning lewat perangkat lunak tak pernah sempurna — percayai telinga Anda.</translation>
    </message>
    <message id="tunerTitle">
        <source>Tuner</source>
        <extracomment>Title of the tuner page and label of the tuner chip. Must be exactly the same text as helpTunerTitle.</extracomment>
        <translation>Tuner</translation>
    </message>
    <message id="tunerListen">
        <source>Listen</source>
        <extracomment>Switch on the tuner page: the tuner hears the instrument through the microphone.</extracomment>
        <translation>Dengarkan</translation>
    </message>
    <message id="tunerListenHint">
        <source>Play a string</source>
        <extracomment>Shown while listening and no note is heard.</extracomment>
        <translation>Petik satu senar</translation>
    </message>
    <message id="tunerMicMissing">
        <source>No microphone found</source>
        <translation>Mikrofon tidak ditemukan</translation>
    </message>
    <message id="tunerMicRefused">
        <source>The microphone refused to open</source>
        <translation>Mikrofon menolak dibuka</translation>
    </message>
    <message id="tunerMicStopped">
        <source>The microphone stopped sending sound</source>
        <translation>Mikrofon berhenti mengirim suara</translation>
    </message>
    <message id="tooltipAlwaysOnTop">
        <source>Always on top</source>
        <translation>Selalu di atas</translation>
    </message>
    <message id="tooltipMiniWindow">
        <source>Mini window</source>
        <translation>Jendela mini</translation>
    </message>
    <message id="tooltipExitMini">
        <source>Restore window</source>
        <translation>Pulihkan jendela</translation>
    </message>
    <message id="congratsBody" numerus="yes">
        <source>%n hours of practice this session — unstoppable!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n jam latihan di sesi ini — tak terbendung!</numerusform>
        </translation>
    </message>
    <message id="congratsBody2" numerus="yes">
        <source>How are the fingers? %n hours in — you mean business!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Bagaimana kabar jari Anda? Sudah %n jam — Anda benar-benar serius!</numerusform>
        </translation>
    </message>
    <message id="congratsBody3" numerus="yes">
        <source>The strings are smoking — %n hours down!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Senarnya sampai berasap — %n jam terlewati!</numerusform>
        </translation>
    </message>
    <message id="congratsBody4" numerus="yes">
        <source>Somewhere a band just got nervous. %n hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Di suatu tempat, sebuah band mulai gugup. %n jam!</numerusform>
        </translation>
    </message>
    <message id="congratsBody5" numerus="yes">
        <source>Muscle memory quietly leveled up. %n solid hours!</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Memori otot diam-diam naik level. %n jam penuh!</numerusform>
        </translation>
    </message>
    <message id="congratsBody6" numerus="yes">
        <source>Pros are just people who made %n hours a habit.</source>
        <extracomment>%n = number of hours (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>Pemain pro hanyalah orang yang menjadikan %n jam latihan sebagai kebiasaan.</numerusform>
        </translation>
    </message>
    <message id="statsStreakDays" numerus="yes">
        <source>%n days</source>
        <extracomment>%n = number of days (integer). Plural message: one form per plural category of your language; a form may leave out %n where the words say the number (as in "A full hour").</extracomment>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message id="planSummary">
        <source>+%1 BPM per stage, %2 stages, about %3 total. Each speed change is preceded by a one-measure count-in at the new tempo (not counted in the duration).</source>
        <extracomment>%1 = BPM added per stage (integer), %2 = number of stages (integer), %3 = total duration as minutes:seconds (e.g. "5:04").</extracomment>
        <translation>+%1 BPM per tahap, %2 tahap, total sekitar %3. Setiap pergantian kecepatan didahului hitungan awal satu birama pada tempo baru (tidak dihitung dalam durasi).</translation>
    </message>
    <message id="practiceStageShort">
        <source>Stage %1/%2 · %3 left</source>
        <extracomment>%1 = current stage (integer), %2 = number of stages (integer), %3 = time left in the stage as minutes:seconds (e.g. "4:31").</extracomment>
        <translation>Tahap %1/%2 · sisa %3</translation>
    </message>
    <message id="practiceStepIncrement">
        <source>+%1 BPM per stage</source>
        <extracomment>%1 = BPM added per stage (integer).</extracomment>
        <translation>+%1 BPM per tahap</translation>
    </message>
    <message id="tunerStringsItem">
        <source>%1 strings</source>
        <extracomment>%1 = number of strings (integer: 4, 5, 6, 7 or 8). Not a plural message: pick a wording that reads right for every one of these counts.</extracomment>
        <translation>%1 senar</translation>
    </message>
    <message id="minutesValue">
        <source>%1 min</source>
        <extracomment>%1 = number of minutes (integer, 1 to 30). Not a plural message: an abbreviation reads right for every count.</extracomment>
        <translation>%1 mnt</translation>
    </message>
    <message id="helpTitle">
        <source>User guide</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Panduan pengguna</translation>
    </message>
    <message id="helpIntro">
        <source>What every control does.</source>
        <translation>Fungsi setiap kontrol.</translation>
    </message>
    <message id="helpShortcutsTitle">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Pintasan keyboard</translation>
    </message>
    <message id="helpShortcutSpace2">
        <source>Space = play / stop on Fixed Tempo, or play / pause on Tempo Trainer; Esc = stop and end the current session.</source>
        <translation>Spasi = putar / berhenti di Tempo tetap, atau putar / jeda di Latihan tempo; Esc = berhenti dan mengakhiri sesi saat ini.</translation>
    </message>
    <message id="helpShortcutArrows">
        <source>↑ / ↓ = BPM +1 / −1 (Fixed Tempo page only).</source>
        <translation>↑ / ↓ = BPM +1 / −1 (hanya di halaman Tempo tetap).</translation>
    </message>
    <message id="helpShortcutMini">
        <source>In the mini window, Space is Play / Stop for Fixed Tempo and Play / Pause for Tempo Trainer; Esc stops, and the mouse wheel adjusts Fixed Tempo by ±1 BPM.</source>
        <translation>Di jendela mini, Spasi berfungsi sebagai Putar / Berhenti untuk Tempo tetap dan Putar / Jeda untuk Latihan tempo; Esc menghentikan, dan roda mouse mengubah Tempo tetap sebesar ±1 BPM.</translation>
    </message>
    <message id="helpShortcutDialogs">
        <source>In dialogs and auxiliary pages, Esc cancels and closes without saving. Where OK or Confirm is available, Enter confirms and saves.</source>
        <translation>Di dialog dan halaman tambahan, Esc membatalkan dan menutup tanpa menyimpan. Jika tersedia OK atau Konfirmasi, Enter mengonfirmasi dan menyimpan.</translation>
    </message>
    <message id="helpWheelTitle">
        <source>BPM wheel</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Roda BPM</translation>
    </message>
    <message id="helpWheelFrag1">
        <source>The wheel works by </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>Roda ini digunakan dengan </translation>
    </message>
    <message id="helpWheelFrag2">
        <source>dragging up &amp; down</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>menggeser ke atas &amp; bawah</translation>
    </message>
    <message id="helpWheelFrag3">
        <source> — it is </source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation> — </translation>
    </message>
    <message id="helpWheelFrag4">
        <source>not rotated</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>bukan diputar</translation>
    </message>
    <message id="helpWheelFrag5">
        <source>. Push up to speed up, pull down to slow down (the small arrows on the dial show the direction).</source>
        <extracomment>One paragraph shown as five pieces in a row: helpWheelFrag1, helpWheelFrag2 (bold, accent colour), helpWheelFrag3, helpWheelFrag4 (bold, red), helpWheelFrag5. Keep the spaces at the edges where your language needs them between the pieces.</extracomment>
        <translation>. Dorong ke atas untuk mempercepat, tarik ke bawah untuk memperlambat (panah kecil pada dial menunjukkan arahnya).</translation>
    </message>
    <message id="helpWheelPrecision">
        <source>Slower drags are more precise (about 7 px = 1 BPM); the tick ring turns with you like a real wheel.</source>
        <translation>Geseran yang lebih lambat lebih presisi (sekitar 7 px = 1 BPM); cincin skala ikut berputar seperti roda sungguhan.</translation>
    </message>
    <message id="helpWheelScroll">
        <source>Hover and roll the mouse wheel for ±1 fine-tuning.</source>
        <translation>Arahkan kursor ke roda lalu putar roda mouse untuk penyetelan halus ±1.</translation>
    </message>
    <message id="helpWheelButtons">
        <source>The − / ＋ buttons step by 1; range 20–400 BPM.</source>
        <translation>Tombol − / ＋ mengubah 1 langkah; rentang 20–400 BPM.</translation>
    </message>
    <message id="helpTapTitle">
        <source>TAP tempo</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>TAP tempo</translation>
    </message>
    <message id="helpTapLine">
        <source>"TAP Tempo": tap along a few times and the BPM is worked out for you.</source>
        <translation>“TAP Tempo”: ketuk beberapa kali mengikuti irama, dan BPM dihitung otomatis untuk Anda.</translation>
    </message>
    <message id="helpPauseLine">
        <source>Fixed Tempo uses Play / Stop and has no pause. Tempo Trainer uses Play / Pause, with the smaller button on the right as Stop. Resume first plays one preparation measure when Count-in is enabled.</source>
        <translation>Tempo tetap memakai Putar / Berhenti dan tidak punya jeda. Latihan tempo memakai Putar / Jeda, dengan tombol kecil di kanan sebagai Berhenti. Jika Hitungan awal aktif, Lanjutkan diawali satu birama persiapan.</translation>
    </message>
    <message id="helpTabSwitchLine">
        <source>Swipe horizontally or tap a tab to switch. Fixed Tempo stops and switches directly. During an active Tempo Trainer session, the sound pauses and asks for confirmation: End and switch resets the session; Stay in training returns with a one-measure count-in. The bottom bar stays fixed, and its single Presets button follows the selected tab.</source>
        <translation>Geser secara horizontal atau klik tab untuk berpindah. Tempo tetap langsung berhenti dan berpindah. Selama sesi Latihan tempo aktif, suara dijeda dan konfirmasi diminta: Akhiri dan pindah mengatur ulang sesi; Tetap berlatih kembali dengan hitungan awal satu birama. Bilah bawah tidak ikut berpindah, dan satu-satunya tombol Preset di sana mengikuti tab yang dipilih.</translation>
    </message>
    <message id="helpRingTitle">
        <source>Beat ring</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Cincin ketukan</translation>
    </message>
    <message id="helpRingLine1">
        <source>The segmented ring around the dial = the beats of the current measure, lighting up one by one as they play.</source>
        <translation>Cincin bersegmen di sekeliling dial = ketukan dalam birama saat ini, menyala satu per satu saat dimainkan.</translation>
    </message>
    <message id="helpRingLine2">
        <source>The downbeat segment (beat 1) stays softly lit even when idle and flashes brighter white when it hits — that is where the measure starts.</source>
        <translation>Segmen ketukan berat (ketukan 1) tetap menyala redup meski sedang diam dan berkedip putih lebih terang saat berbunyi — di situlah birama dimulai.</translation>
    </message>
    <message id="helpRingLine3">
        <source>The whole ring turning orange = count-in, or the last-measure warning during tempo training.</source>
        <translation>Seluruh cincin berubah oranye = hitungan awal, atau peringatan birama terakhir saat latihan tempo.</translation>
    </message>
    <message id="helpRingGlow">
        <source>While playing, the glow burns about twice as bright and gently breathes; every beat makes it surge, the downbeat strongest.</source>
        <translation>Saat diputar, cahaya menyala sekitar dua kali lebih terang dan berdenyut lembut; setiap ketukan membuatnya memuncak, ketukan berat paling kuat.</translation>
    </message>
    <message id="helpQuickbarTitle">
        <source>Bottom quick bar</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Bilah cepat bawah</translation>
    </message>
    <message id="helpQuickbarVolume">
        <source>Volume 🔊: a master slider plus one per voice — downbeat, weak beats, subdivision. Drag a voice to zero to mute it, e.g. mute the weak beats for drop-beat practice (count in your head, keep your hands steady).</source>
        <translation>Volume 🔊: satu slider utama plus satu per suara — ketukan berat, ketukan ringan, subdivisi. Geser suara ke nol untuk membisukannya, mis. bisukan ketukan ringan untuk latihan drop-beat (hitung dalam hati, jaga tangan tetap stabil).</translation>
    </message>
    <message id="helpQuickbarMeterSub3">
        <source>Meter: one button holds time signature, subdivision, swing and per-beat accents — the face shows the current meter (cyan while swing is on). Top to bottom the panel has the swing switch, the per-beat accent dots, and the dual wheel (left = 15 meters from 2/4 to 12/8, right = 8 note values).</source>
        <translation>Birama: satu tombol memuat tanda birama, subdivisi, swing, dan aksen per ketukan — tampilannya menunjukkan birama saat ini (sian saat swing aktif). Dari atas ke bawah, panel berisi sakelar swing, titik aksen per ketukan, dan roda ganda (kiri = 15 birama dari 2/4 hingga 12/8, kanan = 8 nilai not).</translation>
    </message>
    <message id="helpQuickbarPresets">
        <source>Presets: the single button follows the selected tab and opens 5 independent slots for Fixed Tempo or Tempo Trainer — save, overwrite or delete the current setup.</source>
        <translation>Preset: satu tombol ini mengikuti tab yang dipilih dan membuka 5 slot terpisah untuk Tempo tetap atau Latihan tempo — simpan, timpa, atau hapus pengaturan saat ini.</translation>
    </message>
    <message id="helpQuickbarLock">
        <source>During training, anything that cannot be changed mid-plan shows a small lock; volume and sounds stay adjustable.</source>
        <translation>Selama latihan, semua yang tidak bisa diubah di tengah rencana menampilkan gembok kecil; volume dan suara tetap bisa diatur.</translation>
    </message>
    <message id="helpGrooveTitle">
        <source>Groove</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Groove</translation>
    </message>
    <message id="helpGrooveSwing2">
        <source>Swing lives at the top of the Meter panel: switch it on and dial 50–75% — 66.7% is the classic shuffle. It needs a ×2 / ×4 subdivision; enabling it elsewhere switches to eighth notes automatically (restored when off), and while it’s on the subdivision is limited to eighths/sixteenths. Downbeats always stay on the grid.</source>
        <translation>Swing ada di bagian atas panel Birama: aktifkan lalu atur 50–75% — 66,7% adalah shuffle klasik. Swing membutuhkan subdivisi ×2 / ×4; jika diaktifkan pada subdivisi lain, otomatis beralih ke not seperdelapan (dipulihkan saat dimatikan), dan selama aktif subdivisi dibatasi pada seperdelapan/seperenam belas. Ketukan utama selalu tetap pada grid.</translation>
    </message>
    <message id="helpGrooveAccents">
        <source>Beat accents live in the meter panel too: tap a beat dot to cycle accent / secondary / normal / mute (a muted beat shows an X). It mirrors on the beat ring and rides along in presets; changes apply live while playing.</source>
        <translation>Aksen ketukan juga ada di panel Birama: klik titik ketukan untuk berganti aksen / sekunder / normal / bisu (ketukan bisu menampilkan X). Aksen tercermin di cincin ketukan dan ikut tersimpan di preset; perubahan langsung berlaku saat diputar.</translation>
    </message>
    <message id="helpTunerTitle">
        <source>Tuner</source>
        <extracomment>Title of a help section; the tuner page and tuner chip show the same text (tunerTitle).</extracomment>
        <translation>Tuner</translation>
    </message>
    <message id="helpTunerLine1">
        <source>Open the full-screen Tuner from the button at the bottom-right. Pick instrument (guitar / bass / ukulele), string count and tuning, then tap a string; it repeats every 3.5 seconds.</source>
        <translation>Buka Tuner layar penuh dari tombol di kanan bawah. Pilih instrumen (gitar / bas / ukulele), jumlah senar, dan setelan, lalu klik senar; nadanya berulang setiap 3,5 detik.</translation>
    </message>
    <message id="helpTunerLine2">
        <source>Opening the Tuner stops Fixed Tempo or pauses an active Tempo Trainer. X keeps tuner selections; Esc restores the selections from before opening. Closing stops the reference tone, and metronome playback must be restarted manually. A4 reference pitch can be selected from 432–446 Hz. No microphone is used.</source>
        <translation>Membuka Tuner menghentikan Tempo tetap atau menjeda Latihan tempo yang aktif. X menyimpan pilihan tuner; Esc mengembalikan pilihan sebelum Tuner dibuka. Menutup Tuner menghentikan nada acuan, dan metronom harus dijalankan ulang secara manual. Nada acuan A4 bisa dipilih dari 432–446 Hz. Mikrofon tidak digunakan.</translation>
    </message>
    <message id="helpPracticeTitle">
        <source>Tempo Trainer tab</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Tab Latihan tempo</translation>
    </message>
    <message id="helpPracticeRange">
        <source>Set the duration, then tap the range button (e.g. "60 – 80") to pick start and target BPM on two wheels side by side; the tempo climbs from slow to fast in stages automatically.</source>
        <translation>Atur durasi, lalu klik tombol rentang (mis. “60 – 80”) untuk memilih BPM awal dan target pada dua roda berdampingan; tempo naik otomatis secara bertahap dari lambat ke cepat.</translation>
    </message>
    <message id="helpPracticeSmoothness">
        <source>Smoothness: toward "Smooth" each stage adds less (down to +1 BPM) across more stages; toward "Stepped" the jumps get bigger. The summary line always shows the resulting plan.</source>
        <translation>Kehalusan: ke arah “Halus”, setiap tahap menambah lebih sedikit (hingga +1 BPM) dengan lebih banyak tahap; ke arah “Berundak”, lompatannya makin besar. Baris ringkasan selalu menampilkan rencana yang dihasilkan.</translation>
    </message>
    <message id="helpPracticeProgress">
        <source>While training, the inner ring fills clockwise with overall progress and the stage line counts down measures (e.g. stage 2/8 · 5 left); the ring turns orange on the last measure of a stage.</source>
        <translation>Selama latihan, cincin dalam terisi searah jarum jam sesuai progres keseluruhan dan baris tahap menghitung mundur birama (mis. tahap 2/8 · sisa 5); cincin berubah oranye pada birama terakhir sebuah tahap.</translation>
    </message>
    <message id="helpPracticeCountIn">
        <source>Each speed change inserts a one-measure count-in: the big number blinks at the new tempo (blinks = beats), then the new speed starts with no pause.</source>
        <translation>Setiap pergantian kecepatan menyisipkan hitungan awal satu birama: angka besar berkedip pada tempo baru (kedipan = ketukan), lalu kecepatan baru dimulai tanpa jeda.</translation>
    </message>
    <message id="helpPracticeLiveEdit">
        <source>Volume and click sounds stay editable during training and apply from the next measure; the time signature, subdivision and the plan itself are locked until you end it.</source>
        <translation>Volume dan suara klik tetap bisa diubah selama latihan dan berlaku mulai birama berikutnya; tanda birama, subdivisi, dan rencananya sendiri dikunci sampai Anda mengakhiri latihan.</translation>
    </message>
    <message id="helpPracticeSustain">
        <source>When training time is up it doesn't stop by default: a completion note pops up (auto-dismisses in 5 s) and the metronome holds the final tempo until you stop it; turn off 'Keep clicking after finish' in ☰ to stop right on time.</source>
        <translation>Saat waktu latihan habis, secara default metronom tidak berhenti: catatan selesai muncul (tertutup otomatis dalam 5 dtk) dan metronom menahan tempo akhir sampai Anda menghentikannya; matikan “Klik terus setelah selesai” di ☰ agar berhenti tepat waktu.</translation>
    </message>
    <message id="helpTimerTitle">
        <source>Practice timer</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Timer latihan</translation>
    </message>
    <message id="helpTimerLine1">
        <source>Counts while the app is open — nothing to press. After 88.8 minutes with no activity it asks if you're still there; if you don't answer, the idle time is rolled back and the timer pauses until your next touch.</source>
        <translation>Menghitung selama aplikasi terbuka — tidak perlu menekan apa pun. Setelah 88,8 menit tanpa aktivitas, timer menanyakan apakah Anda masih di sana; jika tidak dijawab, waktu menganggur dibatalkan dan timer dijeda sampai aktivitas Anda berikutnya.</translation>
    </message>
    <message id="helpTimerLine2">
        <source>Tap the bottom-left time chip for the summary, then open Details to switch between Year / Month / Week. Year plots weekly daily averages, Month plots each day, and Week marks its longest day with the exact time; future dates are never included. Practice history survives "Reset to defaults".</source>
        <translation>Klik chip waktu di kiri bawah untuk melihat ringkasan, lalu buka Detail untuk beralih antara Tahun / Bulan / Minggu. Tahun menampilkan rata-rata harian per minggu, Bulan menampilkan setiap hari, dan Minggu menandai hari terpanjangnya dengan waktu persis; tanggal mendatang tidak pernah disertakan. Riwayat latihan tetap ada setelah “Kembalikan ke default”.</translation>
    </message>
    <message id="helpDrawerTitle">
        <source>Options drawer (top-right ☰)</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Panel opsi (☰ kanan atas)</translation>
    </message>
    <message id="helpDrawerSounds">
        <source>Click sounds: pick a timbre for each voice — downbeat, weak beats, subdivision (high/mid/low beep, woodblock, tick). Selecting previews instantly, even mid-playback.</source>
        <translation>Suara klik: pilih timbre untuk setiap suara — ketukan berat, ketukan ringan, subdivisi (bip tinggi/sedang/rendah, woodblock, tik). Pilihan langsung diperdengarkan, bahkan saat sedang diputar.</translation>
    </message>
    <message id="helpDrawerFlash">
        <source>Beat flash: the dial glow flares in time with the beat — every beat with the downbeat strongest, or turn on "Flash on downbeat only" (off by default). Follow with your eyes in loud rooms.</source>
        <translation>Kilatan ketukan: cahaya dial menyala mengikuti ketukan — setiap ketukan dengan ketukan berat paling terang, atau aktifkan “Kilat hanya di ketukan berat” (mati secara default). Ikuti dengan mata di ruangan yang bising.</translation>
    </message>
    <message id="helpDrawerCountIn">
        <source>Count-in: one measure at the target tempo before starting or changing speed (on by default).</source>
        <translation>Hitungan awal: satu birama pada tempo target sebelum mulai atau berganti kecepatan (aktif secara default).</translation>
    </message>
    <message id="helpDrawerReset">
        <source>"Reset to defaults" restores metronome settings and clears presets. Practice history and tuner selections are kept; it is disabled during an active Tempo Trainer session.</source>
        <translation>“Kembalikan ke default” memulihkan pengaturan metronom dan menghapus preset. Riwayat latihan dan pilihan tuner tetap disimpan; tidak tersedia selama sesi Latihan tempo aktif.</translation>
    </message>
    <message id="helpDrawerLanguage">
        <source>Language: 12 languages, following your system unless you pick one.</source>
        <translation>Bahasa: 12 bahasa, mengikuti sistem kecuali Anda memilih salah satunya.</translation>
    </message>
    <message id="helpDesktopTitle">
        <source>Desktop extras</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Fitur desktop</translation>
    </message>
    <message id="helpDesktopPin">
        <source>📌 keeps the window on top of everything.</source>
        <translation>📌 menjaga jendela tetap di atas semua jendela lain.</translation>
    </message>
    <message id="helpDesktopMini">
        <source>The picture-in-picture button shrinks the app in place into a frameless 360 × 150 always-on-top widget. Fixed Tempo has Play / Stop; Tempo Trainer has Play / Pause / Stop. Drag anywhere to move it, use the mouse wheel for Fixed Tempo ±1 BPM, and press ⤢ to restore the original window size and position.</source>
        <translation>Tombol picture-in-picture mengecilkan aplikasi di tempat menjadi widget tanpa bingkai 360 × 150 yang selalu di atas. Tempo tetap punya Putar / Berhenti; Latihan tempo punya Putar / Jeda / Berhenti. Seret dari mana saja untuk memindahkannya, gunakan roda mouse untuk Tempo tetap ±1 BPM, dan tekan ⤢ untuk mengembalikan ukuran dan posisi jendela semula.</translation>
    </message>
    <message id="helpAutoSaveTitle">
        <source>Settings auto-save</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Simpan otomatis pengaturan</translation>
    </message>
    <message id="helpAutoSaveLine">
        <source>BPM, meter, subdivision, sounds, toggles, volumes and training settings are all saved automatically and restored next launch.</source>
        <translation>BPM, birama, subdivisi, suara, sakelar, volume, dan pengaturan latihan semuanya disimpan otomatis dan dipulihkan saat aplikasi dibuka lagi.</translation>
    </message>
    <message id="helpAboutTitle">
        <source>About</source>
        <extracomment>Title of a help section.</extracomment>
        <translation>Tentang</translation>
    </message>
    <message id="helpAboutSiteLead">
        <source>Official site — new versions and installers for every platform:</source>
        <translation>Situs resmi — versi baru dan penginstal untuk setiap platform:</translation>
    </message>
</context>
</TS>
