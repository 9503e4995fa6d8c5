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
