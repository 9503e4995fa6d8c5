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
    BalanceInitialTouch=@BalanceInitialTouch
    BalanceCurrentTouch=@BalanceCurrentTouch
    OllieBar=@OllieBar
    Multiplier=@Combo/Multiplier
    MultiplierX=@Combo/X
    BaseScore=@Combo/BaseScore
    ActiveTrick=@Combo/ActiveTrick
    TrickLog=@Combo/TrickLog
  object BalanceMeter active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,160 sizeDelta=240,24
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
  object BalanceInitialTouch
    component RectTransform sizeDelta=24,24
    component UiImage color=#FFFFFF80
  object BalanceCurrentTouch active=false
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
      component UiText fontSize=36 alignment=right richText=true
    object X
      component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 sizeDelta=48,44
      component UiText text=x fontSize=30 alignment=center
    object Multiplier
      component RectTransform anchorMin=0.5,1 anchorMax=1,1 pivot=0,1 anchoredPosition=24,0 sizeDelta=0,44
      component UiText fontSize=36 alignment=left richText=true
    object ActiveTrick
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-48 sizeDelta=0,40
      component UiText fontSize=30 alignment=center richText=true
    object TrickLog
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-90 sizeDelta=0,60
      component UiText fontSize=22 alignment=center richText=true wrap=true color=#FFFFFFC0
