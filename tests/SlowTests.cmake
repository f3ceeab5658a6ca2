# The test cases of GoogleTest that take 10 s or more on two cores, labelled slow so that
# `ctest -LE slow` is the quick loop, with what they cost in seconds there, so that a cold run
# starts the longest first. Read by CTest after the suites' own lists (tests/CMakeLists.txt).
# A name that is no longer a test is passed over.
set_tests_properties(Autoplay.WinsTheStoryWithinFifteenMinutesOfGameTime PROPERTIES
                     LABELS "e2e;slow" COST 240 TIMEOUT 1200)
set_tests_properties(Autoplay.WinsALevelThenTheNextRunStartsAtTheNextLevel PROPERTIES
                     LABELS "e2e;slow" COST 60 TIMEOUT 1200)
set_tests_properties(GameAudio.TheRoomsAmbienceCanBeHeardInTheRecording PROPERTIES LABELS slow COST 55)
set_tests_properties(SaveKill.EveryReopenFindsTheOldOrTheNewContent PROPERTIES LABELS slow COST 40)
set_tests_properties(GameProcess.ASeededScriptedRunRepeatsFrameForFrame PROPERTIES LABELS slow COST 35)
set_tests_properties(BadAssetsStartup.BadSettingsTheGameCanDoWithoutAreToldOnceAndItRunsOnTheirDefaults
                     PROPERTIES LABELS slow COST 30)
set_tests_properties(SaveKill.TwoProcessesSavingOneRecordNeverLeaveItDamaged PROPERTIES LABELS slow COST 15)
