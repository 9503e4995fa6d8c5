# The in-run HUD page; its widgets come with the HUD.
object Hud active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuHud
