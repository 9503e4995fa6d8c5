# One promoted game in the cross-promotion screens: its icon over its name,
# pressed to open the game.
object GameTile
  component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
  component UiImage color=#FFFFFF18
  component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
  object Icon
    component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=10,0 sizeDelta=72,72
    component UiImage color=#FFFFFFFF raycastTarget=false
    component VantorCrossPromo_GetColor colorType=2 image=@Icon
  object Name
    component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=96,0 sizeDelta=-104,0
    component UiText text="" fontSize=28 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
