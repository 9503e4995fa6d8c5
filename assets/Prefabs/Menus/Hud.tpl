# The in-run HUD page; its widgets come with the HUD. The balance meter sits
# above the skater, the ollie charge bar along the bottom edge.
object Hud active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuHud
    BalanceMeterPanel=@BalanceMeter
    BalanceMeterLeftImage=@BalanceMeter/Left
    BalanceMeterRightImage=@BalanceMeter/Right
    BalanceMeterPegImage=@BalanceMeter/PegRoot/Peg
    BalanceMeterPegRoot=@BalanceMeter/PegRoot
    BalanceInitialTouch=@BalanceMeter/InitialTouch
    BalanceCurrentTouch=@BalanceMeter/CurrentTouch
    OllieBar=@OllieBar
    Multiplier=@Combo/Multiplier
    MultiplierX=@Combo/X
    BaseScore=@Combo/BaseScore
    ActiveTrick=@Combo/ActiveTrick
    TrickLog=@Combo/TrickLog
    GameplayPanel=@Gameplay
    HudActions=[@Gameplay/Action0 @Gameplay/Action1 @Gameplay/Action2]
    TimeRemainingPanel=@Gameplay/Timer
    TimeRemaining=@Gameplay/Timer
    BailPanel=@Bail
    BailText=@Bail/Reason
    BailComboPanel=@Bail/Combo
    BailComboText=@Bail/Combo/Points
    BailContinueFreePanel=@Bail/Free
    BailContinuePanel=@Bail/Drink
    BailContinueDrinkButton=@Bail/Drink/Button
    BailContinueCostText=@Bail/Drink/Button/Cost
    BailCountdownText=@Bail/Drink/Countdown
  # The meter's face: green in the middle, yellow, then red towards the ends,
  # above the two halves the skater paints as the lean grows. The finger's
  # markers show only with the meter, while a balance runs.
  object BalanceMeter active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,160 sizeDelta=240,24
    object Face
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,0 anchoredPosition=0,4 sizeDelta=0,10
      object RedLeft
        component RectTransform anchorMin=0,0 anchorMax=0.2,1 sizeDelta=0,0
        component UiImage color=#E61F1AFF
      object YellowLeft
        component RectTransform anchorMin=0.2,0 anchorMax=0.35,1 sizeDelta=0,0
        component UiImage color=#FFD600FF
      object Green
        component RectTransform anchorMin=0.35,0 anchorMax=0.65,1 sizeDelta=0,0
        component UiImage color=#2ECC40FF
      object YellowRight
        component RectTransform anchorMin=0.65,0 anchorMax=0.8,1 sizeDelta=0,0
        component UiImage color=#FFD600FF
      object RedRight
        component RectTransform anchorMin=0.8,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#E61F1AFF
    object Left
      component RectTransform anchorMin=0,0 anchorMax=0.5,1 sizeDelta=0,0 pivot=1,0.5
      component UiImage color=#FFFFFFFF
    object Right
      component RectTransform anchorMin=0.5,0 anchorMax=1,1 sizeDelta=0,0 pivot=0,0.5
      component UiImage color=#FFFFFFFF
    object PegRoot
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 sizeDelta=0,0
      object Peg
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 sizeDelta=8,72
        component UiImage color=#FFFFFFFF
    object InitialTouch
      component RectTransform sizeDelta=24,24
      component UiImage color=#FFFFFF80
    object CurrentTouch active=false
      component RectTransform sizeDelta=32,32
      component UiImage color=#FFFFFFC0
  object OllieBar active=false
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0,0 sizeDelta=0,12
    component UiImage color=#3FB8FFFF
  # The running combo, top middle: base points x multiplier, the trick in
  # progress and the ones before it.
  object Combo
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-24 sizeDelta=900,150
    object BaseScore
      component RectTransform anchorMin=0,1 anchorMax=0.5,1 pivot=1,1 anchoredPosition=-24,0 sizeDelta=0,44
      component UiText fontSize=36 alignment=right richText=true outlineWidth=2 outlineColor=#000000B0
    object X
      component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 sizeDelta=48,44
      component UiText text=x fontSize=30 alignment=center outlineWidth=2 outlineColor=#000000B0
    object Multiplier
      component RectTransform anchorMin=0.5,1 anchorMax=1,1 pivot=0,1 anchoredPosition=24,0 sizeDelta=0,44
      component UiText fontSize=36 alignment=left richText=true outlineWidth=2 outlineColor=#000000B0
    object ActiveTrick
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-48 sizeDelta=0,40
      component UiText fontSize=30 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
    object TrickLog
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-90 sizeDelta=0,60
      component UiText fontSize=22 alignment=center richText=true wrap=true color=#FFFFFFC0 outlineWidth=2 outlineColor=#000000B0
  # The in-run panel: the career clock and the floating trick texts (spin,
  # gap or smash, landed combo), which rise from the middle of the screen.
  object Gameplay
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    object Timer active=false
      component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-24,-16 sizeDelta=200,44
      component UiText fontSize=34 alignment=right outlineWidth=2 outlineColor=#000000B0
    object Action0
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=800,120
      component CMenuHudAction
        SpinText=@Gameplay/Action0/Spin
        GapSmashText=@Gameplay/Action0/GapSmash
        LandedScoreText=@Gameplay/Action0/Landed/Score
        LandedGradeText=@Gameplay/Action0/Landed/Grade
        Spin=@Gameplay/Action0/Spin
        GapSmash=@Gameplay/Action0/GapSmash
        Landed=@Gameplay/Action0/Landed
      object Spin active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=40 alignment=center outlineWidth=2 outlineColor=#000000B0
      object GapSmash active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=36 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
      object Landed active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Grade
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=0,0
          component UiText fontSize=44 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
        object Score
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=0,0
          component UiText fontSize=34 alignment=center outlineWidth=2 outlineColor=#000000B0
    object Action1
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=800,120
      component CMenuHudAction
        SpinText=@Gameplay/Action1/Spin
        GapSmashText=@Gameplay/Action1/GapSmash
        LandedScoreText=@Gameplay/Action1/Landed/Score
        LandedGradeText=@Gameplay/Action1/Landed/Grade
        Spin=@Gameplay/Action1/Spin
        GapSmash=@Gameplay/Action1/GapSmash
        Landed=@Gameplay/Action1/Landed
      object Spin active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=40 alignment=center outlineWidth=2 outlineColor=#000000B0
      object GapSmash active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=36 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
      object Landed active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Grade
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=0,0
          component UiText fontSize=44 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
        object Score
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=0,0
          component UiText fontSize=34 alignment=center outlineWidth=2 outlineColor=#000000B0
    object Action2
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=800,120
      component CMenuHudAction
        SpinText=@Gameplay/Action2/Spin
        GapSmashText=@Gameplay/Action2/GapSmash
        LandedScoreText=@Gameplay/Action2/Landed/Score
        LandedGradeText=@Gameplay/Action2/Landed/Grade
        Spin=@Gameplay/Action2/Spin
        GapSmash=@Gameplay/Action2/GapSmash
        Landed=@Gameplay/Action2/Landed
      object Spin active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=40 alignment=center outlineWidth=2 outlineColor=#000000B0
      object GapSmash active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText fontSize=36 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
      object Landed active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Grade
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=0,0
          component UiText fontSize=44 alignment=center richText=true outlineWidth=2 outlineColor=#000000B0
        object Score
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=0,0
          component UiText fontSize=34 alignment=center outlineWidth=2 outlineColor=#000000B0
  # The bail panel: why, the combo lost, and the continue on offer.
  object Bail active=false
    component RectTransform sizeDelta=760,360
    component UiImage color=#101418D0
    object Reason
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-24 sizeDelta=-40,70
      component UiText text="" fontSize=40 outlineWidth=2 outlineColor=#000000B0
    object Combo active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-100 sizeDelta=-40,50
      object Points
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=34 color=#FF8080FF outlineWidth=2 outlineColor=#000000B0
    object Free active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,40 sizeDelta=-40,80
      component UiText text="Get up free!" fontSize=34 outlineWidth=2 outlineColor=#000000B0
    object Drink active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,30 sizeDelta=0,150
      object Button
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 sizeDelta=360,96
        component UiImage color=#3FB8FFFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 sizeDelta=0,0
          component UiText text="Continue" fontSize=34 outlineWidth=2 outlineColor=#000000B0
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="1" fontSize=34 outlineWidth=2 outlineColor=#000000B0
      object Countdown
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,44
        component UiText text="" fontSize=30 outlineWidth=2 outlineColor=#000000B0
